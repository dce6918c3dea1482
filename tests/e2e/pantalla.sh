# Shared pieces of the real-display tests: a private Xvfb with the Spanish layout, and the
# program started on it.
export LC_ALL=C.UTF-8
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
unset QT_QPA_PLATFORM
# The main window's title, as a pattern for EsperarTitulo.
TITULO_PRINCIPAL="^Curso de mecanografía Tecluma"

# Starts the display (PANTALLA_TAMANO, 1280x1024 unless set); when the script exits, the
# program ArrancarTecluma started and the display are ended.
IniciarPantalla() {
    trap 'Terminar "${PID_TECLUMA:-}"; TerminarPantalla' EXIT
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${PANTALLA_TAMANO:-1280x1024}x24" -noreset -nolisten tcp >/dev/null 2>&1 &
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

TituloVentana() {
    xprop -id "$1" _NET_WM_NAME | sed -e 's/^[^"]*"//' -e 's/"$//'
}

Captura() {
    import -window root "$1"
}

# Ends a program: politely first, then for good (a test runner may start us with SIGTERM blocked).
Terminar() {
    local pid="$1"
    # No pid, no program: "kill 0" would signal the whole process group.
    [ -n "$pid" ] && [ "$pid" != 0 ] || return 0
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

# Waits until no window of the program with that title is mapped; fails after `limite` seconds.
EsperarCierre() {
    local patron="$1" limite="${2:-3}"
    for _ in $(seq 1 $((limite * 10))); do
        HayVentana "$patron" || return 0
        sleep 0.1
    done
    return 1
}

# Sends keysyms to a window, one by one, at a learner's pace.
Teclas() {
    local w="$1"; shift
    xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
    xdotool key --delay 40 "$@"
}

# The one way the tests start the program: with the practice-state hook and its output in
# `registro`. Waits until the window whose title matches `patron` is mapped; without a
# pattern, until the main window is and the first state dump, which the scripts that read
# the state need, is written. Sets PID_TECLUMA, VENTANA and ESTADO.
ArrancarTecluma() {
    local exe="$1" registro="$2" patron="${3:-}"
    ESTADO="$XDG_RUNTIME_DIR/estado.txt"
    rm -f "$ESTADO"
    TECLUMA_ESTADO="$ESTADO" "$exe" >"$registro" 2>&1 &
    PID_TECLUMA=$!
    VENTANA=$(EsperarTitulo "${patron:-$TITULO_PRINCIPAL}" 20) ||
        { echo "window ${patron:-$TITULO_PRINCIPAL} never mapped"; cat "$registro"; return 1; }
    [ -n "$patron" ] && return 0
    for _ in $(seq 1 50); do [ -s "$ESTADO" ] && break; sleep 0.1; done
}

# Waits until the program ArrancarTecluma started has ended; fails after `limite` seconds.
EsperarFin() {
    local limite="${1:-5}"
    for _ in $(seq 1 $((limite * 10))); do
        kill -0 "$PID_TECLUMA" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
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
