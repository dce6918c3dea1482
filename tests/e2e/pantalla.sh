# Shared pieces of the real-display tests: a private Xvfb with the Spanish layout.
export LC_ALL=C.UTF-8
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
unset QT_QPA_PLATFORM

IniciarPantalla() {
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 1 50); do
            xdpyinfo >/dev/null 2>&1 && break

            sleep 0.1
        done
        if kill -0 $XVFB_PID 2>/dev/null; then
            setxkbmap es
            return 0
        fi
    done
    echo "no free X display" >&2
    return 1
}

TerminarPantalla() {
    [ -n "${XVFB_PID:-}" ] && kill $XVFB_PID 2>/dev/null || true
    [ -n "${XDG_RUNTIME_DIR:-}" ] && rm -rf "$XDG_RUNTIME_DIR" || true
}

# Waits for a mapped window of the given class name; prints its id.
EsperarVentana() {
    local clase="$1" limite="${2:-20}" id
    for _ in $(seq 1 $((limite * 10))); do
        id=$(xdotool search --classname "$clase" 2>/dev/null | while read -r w; do
            xwininfo -id "$w" 2>/dev/null | grep -q "IsViewable" && echo "$w"; done | head -n1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

TituloVentana() {
    xprop -id "$1" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//'
}

Captura() {
    import -window root "$1"
}

# Ends a program: politely first, then for good (a test runner may start us with SIGTERM blocked).
Terminar() {
    local pid="$1"
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 1 30); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Waits for a mapped window of the program whose title matches the extended regular
# expression; prints its id.
EsperarTitulo() {
    local patron="$1" limite="${2:-20}" w vueltas
    vueltas=$((limite * 10)); [ "$vueltas" -ge 1 ] || vueltas=1
    for _ in $(seq 1 "$vueltas"); do
        for w in $(xdotool search --classname tecluma 2>/dev/null); do
            xwininfo -id "$w" 2>/dev/null | grep -q "IsViewable" || continue
            if TituloVentana "$w" | grep -qE "$patron"; then echo "$w"; return 0; fi
        done
        sleep 0.1
    done
    return 1
}

# Whether a window of the program with that title is mapped now.
HayVentana() { EsperarTitulo "$1" 0 >/dev/null; }

# Sends keysyms to a window, one by one, at a learner's pace.
Teclas() {
    local w="$1"; shift
    xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
    xdotool key --delay 40 "$@"
}

# Starts the program with the practice-state hook; sets PID_TECLUMA, VENTANA and ESTADO.
ArrancarTecluma() {
    local exe="$1" registro="$2"
    ESTADO="$XDG_RUNTIME_DIR/estado.txt"
    rm -f "$ESTADO"
    TECLUMA_ESTADO="$ESTADO" "$exe" >"$registro" 2>&1 &
    PID_TECLUMA=$!
    VENTANA=$(EsperarTitulo "^Curso de mecanografía Tecluma" 20) || { echo "main window never mapped"; cat "$registro"; return 1; }
    for _ in $(seq 1 50); do [ -s "$ESTADO" ] && break; sleep 0.1; done
}

# One value of the dumped practice state (curso, leccion, linea, pos, aciertos, errores, usuario...).
Estado() { sed -n "s/^$1=//p" "$ESTADO"; }

# Waits until the dumped state has key=value.
EsperarEstado() {
    local clave="$1" valor="$2"
    for _ in $(seq 1 50); do
        [ "$(Estado "$clave")" = "$valor" ] && return 0
        sleep 0.1
    done
    echo "expected $clave=$valor, the program shows $clave=$(Estado "$clave")"
    cat "$ESTADO"
    return 1
}

# Clicks a point of a window, in the window's own coordinates.
Clic() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }
