#!/usr/bin/env bash
# Start-up time, memory, idle CPU, CPU per keystroke and keystroke-to-screen latency of the
# real program on a private Xvfb display. Public tools only: /proc, xdotool, Xlib (a small
# probe, bench/sonda.cpp, built on first use).
#   bench/app-metrics.sh [build folder] [runs]
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$raiz/build}"
runs="${2:-3}"
exe="$build/tecluma"
sonda="$build/bench/sonda"
titulo="Curso de mecanografía Tecluma v6.6.5.1"
leccion="$raiz/resources/textos/curso0/practica01.txt"
[ -x "$exe" ] || { echo "build the program first (./run.sh or cmake --build $build)" >&2; exit 1; }
mkdir -p "$build/bench"
if [ ! -x "$sonda" ] || [ "$raiz/bench/sonda.cpp" -nt "$sonda" ]; then
    g++ -O2 -std=c++20 -o "$sonda" "$raiz/bench/sonda.cpp" -lX11 -lXext -lXtst -lXdamage
fi
# The yardstick for CPU per keystroke: a bare Qt Widgets program with three windows.
referencia="$build/bench/referencia"
if [ ! -x "$referencia" ] || [ "$raiz/bench/referencia.cpp" -nt "$referencia" ]; then
    g++ -O2 -std=c++20 -fPIC -o "$referencia" "$raiz/bench/referencia.cpp" $(pkg-config --cflags --libs Qt6Widgets)
fi
source "$raiz/tests/e2e/pantalla.sh"
IniciarPantalla
trap 'TerminarPantalla' EXIT

# CPU time of every thread of a process, in nanoseconds.
CpuNs() {
    local total=0 t v
    for t in /proc/"$1"/task/*/schedstat; do
        read -r v _ < "$t" 2>/dev/null || continue
        total=$((total + v))
    done
    echo "$total"
}

# The keysyms that type the lesson at start (lines follow each other without Enter).
Keysyms() {
    local texto c
    if [ -f "$leccion" ]; then texto=$(tr -d "\n" < "$leccion"); else texto="asdf ñlkj asdf ñlkj"; fi
    while IFS= read -r -n1 c; do
        case "$c" in
            " ") echo space ;; "ñ") echo ntilde ;; "Ñ") echo Ntilde ;; ",") echo comma ;;
            ".") echo period ;; "-") echo minus ;; ";") echo semicolon ;; ":") echo colon ;;
            [a-zA-Z0-9]) echo "$c" ;; *) ;;
        esac
    done <<< "$texto"
}
mapfile -t teclas < <(Keysyms)

# ms of CPU per key while the keys in resto are typed at a steady 20 a second.
CpuPorTecla() {
    local a b
    a=$(CpuNs "$1")
    xdotool key --delay 50 "${resto[@]}"
    sleep 0.5
    b=$(CpuNs "$1")
    awk -v d=$((b - a)) -v n="${#resto[@]}" 'BEGIN {printf "%.3f", d/1e6/n}'
}

Mediana() { sort -n | awk '{a[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print a[(NR+1)/2]; else printf "%.3f\n", (a[NR/2]+a[NR/2+1])/2}'; }

declare -a splash principal tras rss idle porTecla latMed latP95 refTecla
for run in $(seq 1 "$runs"); do
    salida=$(mktemp)
    "$sonda" arranque "$titulo" "$exe" > "$salida"
    pid=$(awk '/^pid/ {print $2}' "$salida")
    splash+=("$(awk '/^mapa/ {print $2; exit}' "$salida")")
    principal+=("$(grep -F "$titulo" "$salida" | awk '{print $2}')")
    ventana=$(grep -F "$titulo" "$salida" | awk '{print $3}')
    # From the splash window's unmapping to the main window's mapping.
    primera=$(awk '/^mapa/ {print $3; exit}' "$salida")
    tras+=("$(awk -v w="$primera" -v m="${principal[-1]}" '$1 == "desmapa" && $3 == w {printf "%.1f", m - $2; exit}' "$salida")")
    sleep 2
    rss+=("$(awk '/VmRSS/ {printf "%.1f", $2/1024}' /proc/"$pid"/status)")
    xdotool mousemove --window "$ventana" 300 200 windowfocus "$ventana" 2>/dev/null || true
    # Idle: after the start-up sounds the sound device closes (its thread ends), so wait
    # for that before counting the CPU time of the threads that remain.
    sleep 3
    a=$(CpuNs "$pid"); sleep 10; b=$(CpuNs "$pid")
    idle+=("$(awk -v d=$((b - a)) 'BEGIN {printf "%.1f", d/1e6}')")
    # Latency over the first 100 characters of the lesson.
    lat=$("$sonda" latencia "$ventana" "${LATENCIA_N:-100}" "${teclas[@]:0:100}" || true)
    latMed+=("$(sed -n 's/.*mediana=\([0-9.]*\).*/\1/p' <<< "$lat")")
    latP95+=("$(sed -n 's/.*p95=\([0-9.]*\).*/\1/p' <<< "$lat")")
    # CPU per keystroke over the next characters at a steady 20 keys a second.
    resto=("${teclas[@]:100:500}")
    n=${#resto[@]}
    [ "$n" -gt 0 ] && porTecla+=("$(CpuPorTecla "$pid")")
    Terminar "$pid"
    rm -f "$salida"

    # The same keys, the same way, to the yardstick.
    "$sonda" arranque "Referencia Qt" "$referencia" > "$salida"
    pid=$(awk '/^pid/ {print $2}' "$salida")
    ventana=$(grep -E "Referencia Qt$" "$salida" | awk '{print $3}')
    sleep 1
    xdotool mousemove --window "$ventana" 300 200 windowfocus "$ventana" 2>/dev/null || true
    sleep 1
    [ "$n" -gt 0 ] && refTecla+=("$(CpuPorTecla "$pid")")
    Terminar "$pid"
    rm -f "$salida"
done

printf 'runs: %s (medians)\n' "$runs"
printf 'exec to first window mapped (splash):  %s ms\n' "$(printf '%s\n' "${splash[@]}" | Mediana)"
printf 'exec to main window mapped:            %s ms\n' "$(printf '%s\n' "${principal[@]}" | Mediana)"
printf 'splash closed to main window mapped:   %s ms\n' "$(printf '%s\n' "${tras[@]}" | grep . | Mediana)"
printf 'resident memory after start:           %s MB\n' "$(printf '%s\n' "${rss[@]}" | Mediana)"
printf 'CPU in 10 idle seconds, lesson open:   %s ms\n' "$(printf '%s\n' "${idle[@]}" | Mediana)"
printf 'CPU per keystroke (%s keys, 20/s):    %s ms\n' "${n:-0}" "$(printf '%s\n' "${porTecla[@]:-}" | Mediana)"
printf '  the same keys to a bare Qt Widgets program with three windows: %s ms\n' "$(printf '%s\n' "${refTecla[@]:-}" | Mediana)"
printf 'keystroke to screen, median:           %s ms\n' "$(printf '%s\n' "${latMed[@]}" | Mediana)"
printf 'keystroke to screen, 95th percentile:  %s ms\n' "$(printf '%s\n' "${latP95[@]}" | Mediana)"
