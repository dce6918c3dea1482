#!/usr/bin/env bash
# CPU of the letter-rain game in the real program on a private Xvfb display, opened from the
# main window's menu: the window open with only the wave moving, a game running with no key
# pressed, and a game running while letters are typed at 5 a second. Each figure is the CPU
# time of all the program's threads in 10 seconds (medians over the runs), and that time as
# a share of one core. Public tools only: /proc, xdotool.
#   bench/juego-agua.sh [build folder] [runs]
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$raiz/build}"
runs="${2:-3}"
exe="$build/tecluma"
[ -x "$exe" ] || { echo "build the program first (./run.sh or cmake --build $build)" >&2; exit 1; }
source "$raiz/tests/e2e/pantalla.sh"
IniciarPantalla

# CPU time of every thread of a process, in nanoseconds.
CpuNs() {
    local total=0 t v
    for t in /proc/"$1"/task/*/schedstat; do
        read -r v _ < "$t" 2>/dev/null || continue
        total=$((total + v))
    done
    echo "$total"
}

# ms of CPU of the program while `accion` takes 10 seconds.
Medir() {
    local a b
    a=$(CpuNs "$PID_TECLUMA")
    "$@"
    b=$(CpuNs "$PID_TECLUMA")
    awk -v d=$((b - a)) 'BEGIN {printf "%.1f", d/1e6}'
}
Esperar10() { sleep 10; }
# 50 letters of the home row, one every 200 ms.
Teclear10() {
    local teclas=() i
    local fila=(a s d f g h j k l ntilde)
    for i in $(seq 0 49); do teclas+=("${fila[$((i * 7 % 10))]}"); done
    xdotool key --delay 200 "${teclas[@]}"
}

Mediana() { sort -n | awk '{a[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print a[(NR+1)/2]; else printf "%.1f\n", (a[NR/2]+a[NR/2+1])/2}'; }

declare -a quieta abierta jugando tecleando
registro=$(mktemp)
for run in $(seq 1 "$runs"); do
    ArrancarTecluma "$exe" "$registro" "$TITULO_PRINCIPAL"
    # After the start-up sounds the sound device closes; the lesson waits for a key.
    sleep 3
    quieta+=("$(Medir Esperar10)")
    Clic "$VENTANA" 578 112  # the menu word "Juegos"
    Teclas "$VENTANA" l
    juego=$(EsperarTitulo "^Lluvia de letras$" 10) || { echo "the game window never mapped" >&2; exit 1; }
    xdotool mousemove --window "$juego" 300 150 windowfocus "$juego" 2>/dev/null || true
    sleep 1
    abierta+=("$(Medir Esperar10)")
    Teclas "$juego" Return
    sleep 1
    jugando+=("$(Medir Esperar10)")
    tecleando+=("$(Medir Teclear10)")
    Terminar "$PID_TECLUMA"
    PID_TECLUMA=
done
rm -f "$registro"

Linea() {
    local m
    m=$(printf '%s\n' "${@:2}" | Mediana)
    awk -v t="$1" -v m="$m" 'BEGIN {printf "%-44s %7.1f ms per 10 s  (%.2f %% of one core)\n", t, m, m / 100}'
}
printf 'runs: %s (medians)\n' "$runs"
Linea "main window, lesson waiting for a key:" "${quieta[@]}"
Linea "game window open, the wave moving:" "${abierta[@]}"
Linea "game running, no key:" "${jugando[@]}"
Linea "game running, 5 keys a second:" "${tecleando[@]}"
