#!/usr/bin/env bash
# What a large own lesson costs the real program: its resident memory and its peak while the file
# loads, in bytes per byte of the file, and the CPU time of opening it. The program runs on a
# private Xvfb display as a desktop runs it (session bus, Spanish locale where installed, SDL's
# dummy sound device), and the file is opened as a learner opens one: Options > "Abrir archivo txt
# con su propia Lección...", its path typed in the open dialog, Return. A small file of the same
# prose is opened the same way first, so that the dialog's own cost is not counted as the text's.
# Several builds are measured in alternation, a fresh program each run; medians are printed.
#   bench/archivo-grande.sh [runs] <build folder>...
# Environment: TAMANO (bytes of the large file, 11010048 = 10.5 MiB), CONTENIDO (prosa or versos), NUCLEO_PROGRAMA (cores
# for the program, e.g. 12; the display stays on the script's own).
# Public tools only: /proc (VmRSS, VmHWM, clear_refs to restart the peak), xdotool, Xvfb.
set -euo pipefail
{
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-5}"
shift || true
builds=("$@")
((${#builds[@]})) || builds=("$raiz/build")
tamano="${TAMANO:-11010048}"
for b in "${builds[@]}"; do [ -x "$b/tecluma" ] || { echo "no program in $b: build it first" >&2; exit 1; }; done

source "$raiz/tests/e2e/pantalla.sh"
source "$raiz/bench/escritorio.sh"
AbrirEscritorio
pid=
trap 'Terminar "$pid"; CerrarEscritorio' EXIT
SesionEscritorio "$tmp"
[ -n "${NUCLEO_PROGRAMA:-}" ] && lanzar=(taskset -c "$NUCLEO_PROGRAMA") || lanzar=()

# Spanish prose in UTF-8 with CR LF, accents, a tab that opens a paragraph and a blank line after
# it: lines of 60 to 70 characters, as a learner's own text. CONTENIDO=versos gives short lines
# (15 to 25 characters), where what each line costs beyond its characters shows most.
Prosa() {
    local bytes="$1"
    if [ "${CONTENIDO:-prosa}" = versos ]; then
        printf '%s\r\n' 'Por la orilla del río' 'camina despacio el sol,' 'y la niña de la fuente' \
            'le canta una canción.' 'Ñandú, cigüeña y garza' 'beben agua del cajón.' '' > "$tmp/parrafo.txt"
    else
        printf '%s\r\n' \
            $'\tEl tren de las siete salió con retraso y llegó a la estación tarde.' \
            'En el andén esperaba una niña con su abuela, las dos muy abrigadas.' \
            '¿Quién sabe escribir sin mirar el teclado? Se aprende con paciencia.' \
            'Cada mañana, antes del desayuno, repasaba la fila de en medio.' \
            'Los dedos vuelven solos a su sitio: asdf para una mano, ñlkj para otra.' \
            '' > "$tmp/parrafo.txt"
    fi
    cp "$tmp/parrafo.txt" "$tmp/prosa.txt"
    while [ "$(stat -c %s "$tmp/prosa.txt")" -lt "$bytes" ]; do
        cat "$tmp/prosa.txt" "$tmp/prosa.txt" > "$tmp/doble.txt"
        mv "$tmp/doble.txt" "$tmp/prosa.txt"
    done
    # Whole lines, the first `bytes` bytes and the rest of the line they end in.
    LC_ALL=C awk -v b="$bytes" '{s += length($0) + 1; print} s >= b {exit}' "$tmp/prosa.txt"
}
mkdir -p "$tmp/textos"
Prosa "$tamano" > "$tmp/textos/grande.txt"
Prosa 4096 > "$tmp/textos/pequeno.txt"
bytes=$(stat -c %s "$tmp/textos/grande.txt")

# CPU time of the main thread, in nanoseconds: the file is read, converted and split there, and
# a sum over the threads would lose those that end meanwhile (the dialog's).
CpuNs() {
    local v
    read -r v _ < /proc/"$1"/task/"$1"/schedstat
    echo "$v"
}
Kib() { awk -v c="$2:" '$1 == c {print $2}' /proc/"$1"/status; }
# Waits until the program has used less than 2 ms of CPU in 200 ms, at least a second after the key.
Calma() {
    local a b
    sleep 1
    a=$(CpuNs "$1")
    for _ in $(seq 1 100); do
        sleep 0.2
        b=$(CpuNs "$1")
        [ $((b - a)) -lt 2000000 ] && return 0
        a=$b
    done
}

# Opens a file through the menu and the dialog; prints the CPU ns from the Return that opens it
# until the program is quiet again.
Abrir() {
    local archivo="$1" dialogo a b
    Clic "$VENTANA" 660 112  # Opciones
    Teclas "$VENTANA" a
    dialogo=$(EsperarTitulo "^Abrir archivo txt con su propia Lecci.n\.\.\.$" 10) || { echo "no open dialog" >&2; return 1; }
    sleep 0.8
    xdotool windowfocus --sync "$dialogo"
    xdotool type --delay 20 "$archivo"
    sleep 0.5
    Calma "$pid"
    a=$(CpuNs "$pid")
    echo 5 > /proc/"$pid"/clear_refs
    xdotool key Return
    if ! EsperarCierre "^Abrir archivo txt con su propia Lecci.n" 3; then
        # The completion list may take the first Return.
        xdotool key Return
        EsperarCierre "^Abrir archivo txt con su propia Lecci.n" 5 || { echo "the dialog stayed open" >&2; return 1; }
    fi
    Calma "$pid"
    b=$(CpuNs "$pid")
    echo $((b - a))
}

declare -A cifras
Anotar() { cifras[$1,$2]+="$3 "; }
Medir() {
    local n="$1" b="${builds[$1]}" rssInicio cpuPeq cpuGrande rss0 rss1 hwm rss2
    mkdir -p "$tmp/prog$n"
    # A copy of its own: an uninstalled program keeps its data file beside itself.
    cp "$b/tecluma" "$tmp/prog$n/tecluma"
    "${lanzar[@]}" "$tmp/prog$n/tecluma" > "$tmp/prog$n/salida.txt" 2>&1 &
    pid=$!
    VENTANA=$(EsperarTitulo "$TITULO_PRINCIPAL" 20) || { echo "no main window" >&2; cat "$tmp/prog$n/salida.txt" >&2; exit 1; }
    sleep 2
    rssInicio=$(Kib "$pid" VmRSS)
    Anotar "$n" inicio "$rssInicio"
    cpuPeq=$(Abrir "$tmp/textos/pequeno.txt")
    rss0=$(Kib "$pid" VmRSS)
    Anotar "$n" pequeno "$rss0"
    cpuGrande=$(Abrir "$tmp/textos/grande.txt")
    hwm=$(Kib "$pid" VmHWM)
    rss1=$(Kib "$pid" VmRSS)
    Anotar "$n" grande "$rss1"
    Anotar "$n" porByte "$(awk -v a="$rss1" -v z="$rss0" -v t="$bytes" 'BEGIN {printf "%.3f", (a - z) * 1024 / t}')"
    Anotar "$n" bruto "$(awk -v a="$rss1" -v z="$rssInicio" -v t="$bytes" 'BEGIN {printf "%.3f", (a - z) * 1024 / t}')"
    Anotar "$n" pico "$(awk -v a="$hwm" -v z="$rss0" -v t="$bytes" 'BEGIN {printf "%.3f", (a - z) * 1024 / t}')"
    Anotar "$n" cpuPeq "$(awk -v d="$cpuPeq" 'BEGIN {printf "%.1f", d / 1e6}')"
    Anotar "$n" cpu "$(awk -v d="$cpuGrande" 'BEGIN {printf "%.1f", d / 1e6}')"
    # Back to the small file: what the large one leaves behind.
    Abrir "$tmp/textos/pequeno.txt" > /dev/null
    rss2=$(Kib "$pid" VmRSS)
    Anotar "$n" despues "$(awk -v a="$rss2" -v z="$rss0" -v t="$bytes" 'BEGIN {printf "%.3f", (a - z) * 1024 / t}')"
    Terminar "$pid"
    pid=
}

for run in $(seq 1 "$runs"); do
    # Alternate which goes first.
    orden=($(seq 0 $((${#builds[@]} - 1))))
    ((run % 2)) || orden=($(printf '%s\n' "${orden[@]}" | tac))
    for n in "${orden[@]}"; do Medir "$n"; done
done

Mediana() { tr ' ' '\n' | { grep . || true; } | sort -n | awk '{a[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print a[(NR+1)/2]; else printf "%.3f\n", (a[NR/2]+a[NR/2+1])/2}'; }
M() { Mediana <<< "${cifras[$1,$2]:-}"; }
MiB() { awk -v k="$(M "$1" "$2")" 'BEGIN {printf "%.1f", k / 1024}'; }
cpu=$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)
printf 'date: %s; machine: %s, %s cores, %s\n' "$(date -u '+%Y-%m-%d %H:%M UTC')" "$cpu" "$(grep -c '^processor' /proc/cpuinfo)" "$(uname -r)"
printf 'runs: %s, alternating (medians); file: %s bytes of UTF-8 %s, %s lines; locale: %s; program on cores: %s\n' \
    "$runs" "$bytes" "${CONTENIDO:-prosa}" "$(wc -l < "$tmp/textos/grande.txt")" "$idioma" "${NUCLEO_PROGRAMA:-any}"
for n in $(seq 0 $((${#builds[@]} - 1))); do
    echo "${builds[$n]}:"
    printf '  resident memory: main window %s MiB, small file open %s MiB, large file open %s MiB\n' \
        "$(MiB "$n" inicio)" "$(MiB "$n" pequeno)" "$(MiB "$n" grande)"
    printf '  bytes of memory per byte of the file: %s open, %s peak while loading, %s left after the small file again\n' \
        "$(M "$n" porByte)" "$(M "$n" pico)" "$(M "$n" despues)"
    printf '  large file open minus main window (dialog included): %s bytes per byte\n' "$(M "$n" bruto)"
    printf '  main thread CPU from Return in the dialog to quiet: large file %s ms, small file %s ms\n' "$(M "$n" cpu)" "$(M "$n" cpuPeq)"
    printf '  each run: bytes per byte open %s; small file open (KiB) %s; CPU large file (ms) %s\n' \
        "${cifras[$n,porByte]}" "${cifras[$n,pequeno]}" "${cifras[$n,cpu]}"
done
exit
}
