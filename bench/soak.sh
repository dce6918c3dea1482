#!/usr/bin/env bash
# A long run of the real program under Xvfb, typed at with real keys (XTEST, xdotool): a
# registered learner types through lessons, the first built-in exam and the letter-rain game,
# and after each stretch of keys saves the progress from the Session menu, logs out and logs in
# again with the title band's link. Every cycle samples the program's resident memory, open
# files and threads from /proc; at the end the program is closed from its menu and its data
# file is read back with the program's own code (tecluma_leer_datos).
# It fails when the resident memory grew by 1 MiB or more after the first tenth of the keys
# (10,000 of 100,000), when the most open files or threads of the last 50 cycles are more than
# of the 50 from then, when
# a save, a login or a window did not come, or when the data file does not decipher or lost the
# progress.
#   bench/soak.sh [build folder] [keys, 100000] [cycles, 1000]
# The samples go to <build>/soak/muestras.txt; SOAK_RETRASO sets the ms between two keys (3).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$raiz/build}" && pwd)"
TECLAS=${2:-100000}
CICLOS=${3:-1000}
RETRASO=${SOAK_RETRASO:-3}
salida="$build/soak"
rm -rf "$salida"
mkdir -p "$salida"
[ -x "$build/tecluma" ] && [ -x "$build/bench/tecluma_leer_datos" ] ||
    { echo "build tecluma and tecluma_leer_datos in $build first"; exit 2; }
cerrar="$build/bench/cerrar"
if [ ! -x "$cerrar" ] || [ "$raiz/bench/cerrar.cpp" -nt "$cerrar" ]; then
    g++ -O2 -std=c++20 -o "$cerrar" "$raiz/bench/cerrar.cpp" -lX11
fi
source "$raiz/tests/e2e/pantalla.sh"
IniciarPantalla

# A portable copy: its data file is created beside it.
carpeta="$XDG_RUNTIME_DIR/programa"
mkdir -p "$carpeta"
cp "$build/tecluma" "$carpeta/tecluma"
datos="$carpeta/Tecluma.dat"

# Places in the main window (its own coordinates).
SUSCRIBIRSE=(83 55); SESION_ENLACE=(190 55)
MENU_SESION=(318 112); MENU_LECCIONES=(402 112); MENU_EXAMENES=(495 112); MENU_JUEGOS=(578 112)
NOMBRE=(s o a k); CLAVE=(c l a v e ntilde 1)

Fallo() {
    echo "FAILED: $*"
    Captura "$salida/fallo.png" || true
    [ -f "${ESTADO:-}" ] && cat "$ESTADO"
    exit 1
}

# Visible windows are found by their name with one search (the program's windows all have one);
# a wait polls every 20 ms.
Visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
Esperar() {
    local w
    for _ in $(seq 1 "${2:-500}"); do
        w=$(Visible "$1")
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.02
    done
    return 1
}
EsperarSin() {
    for _ in $(seq 1 500); do
        [ -z "$(Visible "$1")" ] && return 0
        sleep 0.02
    done
    return 1
}
# A popup menu has no WM_NAME: it is one more visible window of the program.
EsperarMenu() {
    local antes="$1"
    for _ in $(seq 1 250); do
        (($(Visibles) > antes)) && return 0
        sleep 0.02
    done
    return 1
}
Pulsar() {
    local w="$1"; shift
    xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
    xdotool key --delay "$RETRASO" "$@"
}
ClicRapido() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
AbrirMenu() {
    local antes
    antes=$(Visibles)
    ClicRapido "$VENTANA" "$@"
    EsperarMenu "$antes" || Fallo "the menu at $* did not open"
}
# Waits until the dumped state has key=value (10 s).
EsperarValor() {
    for _ in $(seq 1 500); do
        [ "$(Estado "$1")" = "$2" ] && return 0
        sleep 0.02
    done
    return 1
}

# Keysyms of a character on the Spanish layout; an accented vowel is its dead key and the vowel.
Keysyms() {
    local texto="$1" c i
    TECLAS_LINEA=()
    for ((i = 0; i < ${#texto}; i++)); do
        c="${texto:i:1}"
        case "$c" in
            " ") TECLAS_LINEA+=(space) ;; "ñ") TECLAS_LINEA+=(ntilde) ;; "Ñ") TECLAS_LINEA+=(Ntilde) ;;
            [a-zA-Z0-9]) TECLAS_LINEA+=("$c") ;;
            "á") TECLAS_LINEA+=(dead_acute a) ;; "é") TECLAS_LINEA+=(dead_acute e) ;;
            "í") TECLAS_LINEA+=(dead_acute i) ;; "ó") TECLAS_LINEA+=(dead_acute o) ;;
            "ú") TECLAS_LINEA+=(dead_acute u) ;; "Á") TECLAS_LINEA+=(dead_acute A) ;;
            "É") TECLAS_LINEA+=(dead_acute E) ;; "Í") TECLAS_LINEA+=(dead_acute I) ;;
            "Ó") TECLAS_LINEA+=(dead_acute O) ;; "Ú") TECLAS_LINEA+=(dead_acute U) ;;
            "ü") TECLAS_LINEA+=(dead_diaeresis u) ;; "Ü") TECLAS_LINEA+=(dead_diaeresis U) ;;
            ",") TECLAS_LINEA+=(comma) ;; ".") TECLAS_LINEA+=(period) ;; "-") TECLAS_LINEA+=(minus) ;;
            ";") TECLAS_LINEA+=(semicolon) ;; ":") TECLAS_LINEA+=(colon) ;; "!") TECLAS_LINEA+=(exclam) ;;
            '"') TECLAS_LINEA+=(quotedbl) ;; "#") TECLAS_LINEA+=(numbersign) ;; '$') TECLAS_LINEA+=(dollar) ;;
            "%") TECLAS_LINEA+=(percent) ;; "&") TECLAS_LINEA+=(ampersand) ;; "(") TECLAS_LINEA+=(parenleft) ;;
            ")") TECLAS_LINEA+=(parenright) ;; "/") TECLAS_LINEA+=(slash) ;; "<") TECLAS_LINEA+=(less) ;;
            "=") TECLAS_LINEA+=(equal) ;; ">") TECLAS_LINEA+=(greater) ;; "?") TECLAS_LINEA+=(question) ;;
            "\\") TECLAS_LINEA+=(backslash) ;; "¡") TECLAS_LINEA+=(exclamdown) ;; "¿") TECLAS_LINEA+=(questiondown) ;;
            "ª") TECLAS_LINEA+=(ordfeminine) ;; "º") TECLAS_LINEA+=(masculine) ;; "·") TECLAS_LINEA+=(periodcentered) ;;
            "*") TECLAS_LINEA+=(asterisk) ;; "+") TECLAS_LINEA+=(plus) ;; "'") TECLAS_LINEA+=(apostrophe) ;;
            *) Fallo "no key for '$c'" ;;
        esac
    done
}

# Sends TECLAS_LINEA. A dead key and its letter go at a learner's pace, and so does the key
# after them: at a few milliseconds apart the composed letter and the next key may reach the
# window in either order, which no hand can do.
Enviar() {
    local args=() tramo=() i=0 n=${#TECLAS_LINEA[@]}
    while ((i < n)); do
        if [[ ${TECLAS_LINEA[i]} == dead_* ]]; then
            ((${#tramo[@]} == 0)) || args+=(key --delay "$RETRASO" "${tramo[@]}")
            tramo=()
            args+=(sleep 0.04 key --delay 40 "${TECLAS_LINEA[@]:i:2}" sleep 0.04)
            i=$((i + 2))
        else
            tramo+=("${TECLAS_LINEA[i]}")
            i=$((i + 1))
        fi
    done
    ((${#tramo[@]} == 0)) || args+=(key --delay "$RETRASO" "${tramo[@]}")
    xdotool "${args[@]}"
}

pulsadas=0
cursos=0
guardados=0
sesiones=0
informes_vistos=0
# Closes what a lesson's or an exam's end shows: the results, the notice of the saved progress.
# An error message is a failure.
Visibles() { xdotool search --onlyvisible --classname tecluma 2>/dev/null | wc -l; }
Despejar() {
    local w
    # Most line ends show nothing new: one search tells.
    sleep 0.03
    (($(Visibles) > VISIBLES)) || return 0
    for _ in 1 2 3; do
        sleep 0.05
        if w=$(Visible "^Información$"); [ -n "$w" ]; then
            Pulsar "$w" Return
            EsperarSin "^Información$" || Fallo "a notice did not close"
        fi
        if w=$(Visible "^Resultados para: "); [ -n "$w" ]; then
            informes_vistos=$((informes_vistos + 1))
            Pulsar "$w" Escape
            EsperarSin "^Resultados para: " || Fallo "the results did not close"
            continue
        fi
        if w=$(Visible "^Resultados del examen$"); [ -n "$w" ]; then
            informes_vistos=$((informes_vistos + 1))
            ClicRapido "$w" 296 374
            EsperarSin "^Resultados del examen$" || Fallo "the exam results did not close"
            continue
        fi
        for t in "^Aviso$" "^Error$" "^Confirmación$"; do
            if [ -n "$(Visible "$t")" ]; then Fallo "an unexpected window: $t"; fi
        done
    done
    (($(Visibles) <= VISIBLES)) || Fallo "a window stayed open"
}

EsperarFinLinea() {
    for _ in $(seq 1 500); do
        [ "$(Estado linea)" != "$1" ] || [ "$(Estado leccion)" != "$2" ] || [ "$(Estado examen)" != "$3" ] ||
            (($(Visibles) > VISIBLES)) && return 0
        sleep 0.02
    done
    return 1
}

# Types n keys of the text to copy from where the learner is, line by line; every character
# typed is right, so the position moves on with each.
Copiar() {
    local n="$1" texto pos linea leccion examen resto k
    while ((n > 0)); do
        texto=$(Estado linea_texto); pos=$(Estado pos); linea=$(Estado linea); leccion=$(Estado leccion)
        examen=$(Estado examen)
        if [ -z "$texto" ] || [ "$pos" -lt 1 ]; then
            Despejar
            # The end of the course's last lesson leaves nothing to copy: the learner picks the
            # first lesson from the menu and goes through the course again.
            if [ -z "$(Estado linea_texto)" ]; then
                AbrirMenu "${MENU_LECCIONES[@]}"
                xdotool key --delay 20 Down Return
                EsperarValor leccion 1 && EsperarValor pos 1 || Fallo "lesson 1 did not load"
                cursos=$((cursos + 1))
            fi
            continue
        fi
        resto="${texto:pos-1}"
        k=${#resto}
        ((k > n)) && k=$n
        Keysyms "${resto:0:k}"
        # A closed window leaves the keyboard's focus nowhere (no window manager gives it back):
        # the learner's click on the window.
        xdotool windowfocus --sync "$VENTANA" 2>/dev/null || xdotool windowfocus "$VENTANA"
        Enviar
        pulsadas=$((pulsadas + ${#TECLAS_LINEA[@]}))
        n=$((n - ${#TECLAS_LINEA[@]}))
        if ((k < ${#resto})); then
            EsperarValor pos $((pos + k)) || Fallo "typed ${resto:0:k}, the program is at $(Estado pos), not $((pos + k))"
        else
            # The end of a line: the next line, or the end of the lesson or the exam (a window
            # of results, another lesson, the exam over). The position alone tells nothing: it
            # moves with the first key of the stretch.
            EsperarFinLinea "$linea" "$leccion" "$examen" ||
                Fallo "typed the end of line $linea, the program is still at $(Estado linea), character $(Estado pos)"
            Despejar
        fi
    done
}

Juego() {
    local n="$1" j letras=(a s d f j k l ntilde g h) teclas=() i
    AbrirMenu "${MENU_JUEGOS[@]}"
    xdotool key l
    j=$(Esperar "^Lluvia de letras$") || Fallo "no game window"
    Pulsar "$j" Return
    for ((i = 0; i < n; i++)); do teclas+=("${letras[RANDOM % ${#letras[@]}]}"); done
    xdotool key --delay "$RETRASO" "${teclas[@]}"
    pulsadas=$((pulsadas + n))
    Pulsar "$j" Escape
    "$cerrar" "$j"
    EsperarSin "^Lluvia de letras$" || Fallo "the game window did not close"
}

Examen() {
    AbrirMenu "${MENU_EXAMENES[@]}"
    xdotool key --delay 20 Down Down Down Down Down Return
    EsperarValor examen 1 || Fallo "no exam"
    Copiar "$1"
}

Guardar() {
    local w
    AbrirMenu "${MENU_SESION[@]}"
    xdotool key g
    w=$(Esperar "^Información$") || Fallo "no notice of the saved progress"
    Pulsar "$w" Return
    EsperarSin "^Información$" || Fallo "the notice did not close"
    guardados=$((guardados + 1))
}

# Logs out with the band's link (the progress was saved: no question) and in again.
OtraSesion() {
    local d
    ClicRapido "$VENTANA" "${SESION_ENLACE[@]}"
    EsperarValor usuario "" || Fallo "the session did not close"
    ClicRapido "$VENTANA" "${SESION_ENLACE[@]}"
    d=$(Esperar "^Usuarios$") || Fallo "no users dialog"
    Pulsar "$d" "${NOMBRE[@]}" Tab "${CLAVE[@]}" Return
    EsperarValor usuario "Usuario: soak" || Fallo "the login failed"
    sesiones=$((sesiones + 1))
}

inicio=$SECONDS
Muestra() {
    local rss fds hilos
    rss=$(awk '/^VmRSS:/{print $2}' "/proc/$PID_TECLUMA/status")
    fds=$(find "/proc/$PID_TECLUMA/fd" -mindepth 1 -maxdepth 1 | wc -l)
    hilos=$(find "/proc/$PID_TECLUMA/task" -mindepth 1 -maxdepth 1 | wc -l)
    echo "$1 $pulsadas $((SECONDS - inicio)) $rss $fds $hilos $cursos" >>"$salida/muestras.txt"
}

ArrancarTecluma "$carpeta/tecluma" "$salida/tecluma.log"
ClicRapido "$VENTANA" "${SUSCRIBIRSE[@]}"
d=$(Esperar "^Usuarios$") || Fallo "no users dialog"
Pulsar "$d" "${NOMBRE[@]}" Tab "${CLAVE[@]}" Tab "${CLAVE[@]}" Return
w=$(Esperar "^Información$") || Fallo "no notice of the registration"
Pulsar "$w" Return
EsperarSin "^Información$" || Fallo "the notice did not close"
EsperarValor usuario "Usuario: soak" || Fallo "the registration opened no session"
# The main window, the keyboard and the hands.
VISIBLES=$(Visibles)
# The learner begins as at each new start of the course: lesson 1 from the Lessons menu. A
# menu's first showing keeps its window's pixels for good; so the first 10,000 keys, which the
# figures leave out, have used every menu the run uses again.
AbrirMenu "${MENU_LECCIONES[@]}"
xdotool key --delay 20 Down Return
EsperarValor leccion 1 && EsperarValor pos 1 || Fallo "lesson 1 did not load"

echo "# cycle keys seconds rss_kB fds threads courses_begun_again" >"$salida/muestras.txt"
Muestra 0
porCiclo=$((TECLAS / CICLOS))
for ((c = 1; c <= CICLOS; c++)); do
    # Of every 20 cycles: 14 in the lessons, 3 in an exam, 3 in the game.
    case $((c % 20)) in
        1 | 8 | 15) Examen "$porCiclo"; OtraSesion; Guardar ;;
        4 | 11 | 18) Juego "$porCiclo"; Guardar; OtraSesion ;;
        *) Copiar "$porCiclo"; Guardar; OtraSesion ;;
    esac
    Muestra "$c"
    ((c % 50 == 0)) && echo "cycle $c: $(tail -1 "$salida/muestras.txt")"
done

# The last state the program showed, then Session > Exit (saved: no question).
leccion=$(Estado leccion); linea=$(Estado linea); pos=$(Estado pos)
AbrirMenu "${MENU_SESION[@]}"
xdotool key s
EsperarFin 20 || Fallo "the program did not end"
wait "$PID_TECLUMA" && fin=0 || fin=$?
PID_TECLUMA=
duracion=$((SECONDS - inicio))
"$build/bench/tecluma_leer_datos" "$datos" | tee "$salida/datos.txt" || Fallo "the data file does not read back"
grep -q "^user=soak curso=0 leccion=$leccion linea=$linea pos=$pos " "$salida/datos.txt" ||
    Fallo "the data file does not hold lesson $leccion, line $linea, character $pos"

# Figures: the first sample at a tenth of the keys (10,000 of 100,000) or more is the reference.
# The samples where the course was begun again are shown too.
read -r base_c base_k _ base_rss base_fds base_hilos _ < <(awk -v b=$((TECLAS / 10)) '!/^#/ && $2 >= b {print; exit}' "$salida/muestras.txt")
read -r _ fin_k _ fin_rss fin_fds fin_hilos _ < <(tail -1 "$salida/muestras.txt")
read -r max_rss max_fds max_hilos < <(awk -v c="$base_c" '!/^#/ && $1 >= c {
    if ($4 > r) r = $4; if ($5 > f) f = $5; if ($6 > h) h = $6 } END {print r, f, h}' "$salida/muestras.txt")
# Qt's raster engine spreads large fills over pooled threads that end a second later (each with
# its own descriptor): one sample may catch one more or one fewer. A leak keeps growing, so the
# most in the last 50 cycles is held against the most in the 50 from the reference on.
read -r base_fds base_hilos < <(awk -v c="$base_c" '!/^#/ && $1 >= c && $1 < c + 50 {
    if ($5 > f) f = $5; if ($6 > h) h = $6 } END {print f, h}' "$salida/muestras.txt")
read -r fin_fds fin_hilos < <(awk -v c="$CICLOS" '!/^#/ && $1 > c - 50 {
    if ($5 > f) f = $5; if ($6 > h) h = $6 } END {print f, h}' "$salida/muestras.txt")
read -r ini_rss < <(awk '!/^#/ {print $4; exit}' "$salida/muestras.txt")
crecimiento=$((fin_rss - base_rss))
echo "keys $pulsadas in $duracion s; saves $guardados, logins $sesiones, results windows $informes_vistos," \
    "courses begun again $cursos; exit code $fin"
echo "resident memory: $ini_rss kB at the start, $base_rss kB at $base_k keys (cycle $base_c)," \
    "$fin_rss kB at $fin_k keys (most $max_rss kB): grew $crecimiento kB"
awk -v r="$base_rss" '!/^#/ && $7 > n { n = $7; printf "  course begun again (%d): %d kB at %d keys (cycle %d), %+d kB\n", n, $4, $2, $1, $4 - r }' \
    "$salida/muestras.txt"
echo "open files, most in 50 cycles: $base_fds from $base_k keys, $fin_fds at the end (most of all $max_fds);" \
    "threads: $base_hilos, $fin_hilos (most $max_hilos)"
bien=1
((fin == 0)) || { echo "the program ended with $fin"; bien=0; }
((crecimiento < 1024)) || { echo "the resident memory grew by 1 MiB or more"; bien=0; }
((fin_fds <= base_fds)) || { echo "open files leaked"; bien=0; }
((fin_hilos <= base_hilos)) || { echo "threads leaked"; bien=0; }
((bien)) && echo "ok" || exit 1
