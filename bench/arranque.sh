#!/usr/bin/env bash
# Start-up alone, for a quick before/after: ms from exec to the first window mapped, to the
# first drawing in a window (the X server's damage report) and to the main window mapped, of
# one or more builds (and of TIPP10 when installed), started in turn on a private Xvfb with the
# session of bench/app-metrics.sh (session bus, Spanish locale, PulseAudio with a null sink when
# installed). Each start is warm (one start of each first, not counted); the program is ended
# 1 s after its main window is mapped.
#   bench/arranque.sh <runs> <build folder>...
# Environment: NUCLEO_PROGRAMA (cores for the measured programs), SIN_PAR=1 (no TIPP10).
set -euo pipefail
{
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:?runs}"
shift
builds=("$@")
((${#builds[@]})) || { echo "uso: bench/arranque.sh <runs> <build folder>..." >&2; exit 2; }
titulo="Curso de mecanografía Tecluma v6.6.5.1"
par=$(command -v tipp10 || true)
[ "${SIN_PAR:-0}" = 1 ] && par=

source "$raiz/tests/e2e/pantalla.sh"
source "$raiz/bench/escritorio.sh"
AbrirEscritorio
# The probe is built here: the builds measured are only read.
sonda="$tmp/sonda"
g++ -O2 -std=c++20 -o "$sonda" "$raiz/bench/sonda.cpp" -lX11 -lXext -lXtst -lXdamage
SesionEscritorio "$tmp"
ServidorSonido "$tmp"
# The probe waits for the main window's first drawing too (TIPP10's first window is its main one).
export SONDA_DIBUJO=1
[ -n "${NUCLEO_PROGRAMA:-}" ] && lanzar=(taskset -c "$NUCLEO_PROGRAMA") || lanzar=()
if [ -n "$par" ]; then
    mkdir -p "$HOME/.config/TIPP10"
    printf '[main]\ncheck_illustration=false\n' > "$HOME/.config/TIPP10/TIPP10.conf"
fi

declare -A cifras
# One start: "first main" in ms, from the probe's report.
Arrancar() {
    local exe="$1" principal="$2" salida="$tmp/arranque.txt"
    "${lanzar[@]}" "$sonda" arranque "$principal" "$exe" > "$salida" || true
    sleep 1
    Terminar "$(awk '/^pid/ {print $2}' "$salida")"
    awk -v p="$principal" '/^mapa/ && !f {f = $2} /^dibujo/ && !g {g = $2}
        /^mapa/ {t = $0; sub(/^mapa [^ ]+ [^ ]+ /, "", t); if (t == p) m = $2} END {print f, m, g}' "$salida"
}
Medir() {
    local clave="$1" exe principal r
    if [ "$clave" = par ]; then exe=$par; principal=TIPP10; else exe="$clave/tecluma"; principal=$titulo; fi
    read -r -a r <<< "$(Arrancar "$exe" "$principal")"
    cifras[$clave,primera]+="${r[0]:-} "
    cifras[$clave,principal]+="${r[1]:-} "
    cifras[$clave,dibujo]+="${r[2]:-} "
}
quienes=("${builds[@]}")
[ -n "$par" ] && quienes+=(par)
for q in "${quienes[@]}"; do
    if [ "$q" = par ]; then Arrancar "$par" TIPP10 >/dev/null; else Arrancar "$q/tecluma" "$titulo" >/dev/null; fi
done
for run in $(seq 1 "$runs"); do
    # Each run starts with another of them, so that none always meets the machine as another left it.
    n=${#quienes[@]}
    for i in $(seq 0 $((n - 1))); do Medir "${quienes[$(((i + run) % n))]}"; done
done

Mediana() { tr ' ' '\n' | { grep . || true; } | sort -n | awk '{a[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print a[(NR+1)/2]; else printf "%.2f\n", (a[NR/2]+a[NR/2+1])/2}'; }
printf 'date: %s; runs: %s, in turn; medians (all runs) in ms; programs on cores: %s\n' \
    "$(date -u '+%Y-%m-%d %H:%M UTC')" "$runs" "${NUCLEO_PROGRAMA:-any}"
printf '%-32s %12s %12s %12s   %s\n' program "first mapped" "first drawn" "main mapped" "first mapped, each run"
for q in "${quienes[@]}"; do
    nombre=$q
    [ "$q" = par ] && nombre=TIPP10
    printf '%-32s %12s %12s %12s   %s\n' "$nombre" "$(Mediana <<< "${cifras[$q,primera]}")" \
        "$(Mediana <<< "${cifras[$q,dibujo]}")" "$(Mediana <<< "${cifras[$q,principal]}")" "${cifras[$q,primera]}"
done
exit
}
