#!/usr/bin/env bash
# CPU of the slippery-letter and navigating-letter games while they run, on a private Xvfb
# display: ms of CPU (every thread of the program) in each measured stretch of the given
# seconds, and that as a share of one core. Each game runs left alone and played by a player
# who reads the letters off the games' state hook (TECLUMA_ESTADO_JUEGO) and types them with
# xdotool. A played game is measured at its quickest, once the total has brought the slippery
# letter's jumps to 800 ms and the navigating line's ticks to 50 ms (Experto); the line is
# played both as fast as xdotool types (some 30 keys a second) and at a quick typist's 10.
# Medians over the given number of runs. Public tools only: /proc, xdotool, xwininfo.
#   bench/juegos-letra.sh [build folder] [runs] [seconds]
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$raiz/build}"
runs="${2:-3}"
segundos="${3:-10}"
exe="$build/tecluma"
[ -x "$exe" ] || { echo "build the program first (./run.sh or cmake --build $build)" >&2; exit 1; }
source "$raiz/tests/e2e/pantalla.sh"
IniciarPantalla
trap 'Terminar "${PID_TECLUMA:-}"; TerminarPantalla; rm -f "$JUEGO" "$JUEGO.nuevo"' EXIT
# The state hook is written at every tick: on a memory file system it costs no disk work.
JUEGO="$(mktemp -p /dev/shm juego.XXXXXX 2>/dev/null || mktemp)"

# Where to click: the menu word "Juegos" of the main window, the levels in each game window.
JUEGOS=(579 112)
declare -A NIVEL=([z-Novato]="216 247" [z-Experto]="376 247" [v-Normal]="298 269" [v-Experto]="376 269")

CpuNs() {
    local total=0 t v
    for t in /proc/"$1"/task/*/schedstat; do
        read -r v _ < "$t" 2>/dev/null || continue
        total=$((total + v))
    done
    echo "$total"
}
Mediana() { sort -n | awk '{a[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print a[(NR+1)/2]; else printf "%.1f\n", (a[NR/2]+a[NR/2+1])/2}'; }
Juego() { sed -n "s/^$1=//p" "$JUEGO" 2>/dev/null; }
Keysyms() {
    local c
    while IFS= read -r -n1 c; do
        case "$c" in "ñ") echo ntilde ;; [a-z]) echo "$c" ;; *) ;; esac
    done <<< "$1"
}
# One move of the player: the slippery letter not hit yet, the whole line, or (at a typist's
# pace) its first letter; a line that filled the window is started again.
Jugar() {
    local k l
    case "$1" in
        z)
            [ "$(Juego color)" = "800000" ] || { sleep 0.05; return 0; }
            mapfile -t k < <(Keysyms "$(Juego letra)")
            ;;
        v)
            mapfile -t k < <(Keysyms "$(Juego linea)")
            ;;
        v10)
            l=$(Juego linea)
            mapfile -t k < <(Keysyms "${l:0:1}")
            ;;
    esac
    if [ "$1" != z ] && [ "$(Juego en_marcha)" = 0 ]; then k=(Return); fi
    # The first key of a game brings its first letters.
    ((${#k[@]})) || k=(a)
    xdotool key --delay 30 "${k[@]}"
    case "$1" in z) sleep 0.05 ;; v10) sleep 0.07 ;; esac
    return 0
}
# Whether a played game has reached its quickest pace.
Rapido() {
    case "$1" in
        z) [ "$(Juego intervalo)" = 800 ] ;;
        *) [ "$(Juego positivos)" -ge 70 ] 2>/dev/null ;;
    esac
}

# Starts the program, opens the game of accelerator $1 at level $2 and starts it; $3 says
# whether and how the player plays (no, z, v, v10). Prints the CPU ns of the measured stretch,
# the interval, the hits and whether the game still ran at its end.
Medir() {
    local tecla="$1" nivel="$2" jugador="$3" ventana a b fin
    rm -f "$JUEGO"
    if [ "$jugador" != no ]; then export TECLUMA_ESTADO_JUEGO="$JUEGO"; else unset TECLUMA_ESTADO_JUEGO; fi
    ArrancarTecluma "$exe" /dev/null >&2
    sleep 1
    Clic "$VENTANA" "${JUEGOS[@]}"
    Teclas "$VENTANA" "$tecla"
    ventana=$(EsperarTitulo "^El juego de la letra" 10)
    # shellcheck disable=SC2086
    Clic "$ventana" ${NIVEL[$tecla-$nivel]}
    Teclas "$ventana" Return
    if [ "$jugador" != no ]; then
        fin=$((SECONDS + 150))
        while [ "$SECONDS" -lt "$fin" ] && ! Rapido "$tecla"; do Jugar "$tecla"; done
        a=$(CpuNs "$PID_TECLUMA")
        fin=$((SECONDS + segundos))
        while [ "$SECONDS" -lt "$fin" ]; do Jugar "$jugador"; done
        b=$(CpuNs "$PID_TECLUMA")
        echo "$((b - a)) $(Juego intervalo) $(Juego positivos) $(Juego en_marcha)"
    else
        sleep 2
        a=$(CpuNs "$PID_TECLUMA")
        sleep "$segundos"
        b=$(CpuNs "$PID_TECLUMA")
        echo "$((b - a)) - - -"
    fi
    Terminar "$PID_TECLUMA"
    PID_TECLUMA=""
}

printf 'runs: %s, %s s each (medians); CPU of the whole program, as ms per %s s and %% of one core\n' \
    "$runs" "$segundos" "$segundos"
for caso in "z Novato no" "z Experto z" "v Normal no" "v Experto v" "v Experto v10"; do
    read -r tecla nivel jugador <<< "$caso"
    cpu=(); intervalo=""; aciertos=""; marcha=""
    for _ in $(seq 1 "$runs"); do
        read -r ns intervalo aciertos marcha < <(Medir "$tecla" "$nivel" "$jugador")
        cpu+=("$(awk -v d="$ns" 'BEGIN {printf "%.1f", d/1e6}')")
    done
    ms=$(printf '%s\n' "${cpu[@]}" | Mediana)
    nombre=$([ "$tecla" = z ] && echo "slippery letter" || echo "navigating letter")
    case "$jugador" in
        no) quien="left alone" ;;
        v10) quien="10 keys/s, last interval ${intervalo} ms, ${aciertos} hits, running=${marcha}" ;;
        *) quien="played, last interval ${intervalo} ms, ${aciertos} hits, running=${marcha}" ;;
    esac
    printf '%-18s %-8s %-58s %8s ms  %5s %%\n' "$nombre" "$nivel" "$quien" "$ms" \
        "$(awk -v m="$ms" -v s="$segundos" 'BEGIN {printf "%.2f", m/(s*10)}')"
done
