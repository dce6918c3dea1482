#!/usr/bin/env bash
# Instructions per iteration of a benchmark, counted by callgrind: repeatable on a busy
# machine, unlike times. The benchmark is run at 300 and at 900 iterations and the difference
# is divided by 600, so that its set-up (windows, a long text) cancels out.
#   bench/instrucciones.sh [build folder] [benchmark ...]
# Defaults: PracticaPulsacionPaneles (one keystroke through the writing zone and the results
# panel, repaint included) and GuiasMarcarTeclaYDedo (the guides' marking and repaint).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$raiz/build}"
shift || true
[ $# -gt 0 ] || set -- PracticaPulsacionPaneles GuiasMarcarTeclaYDedo
bin="$build/bench/tecluma_bench"
[ -x "$bin" ] || { echo "build the benchmarks first: cmake --build $build" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-ninguno}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

Instrucciones() {
    valgrind --tool=callgrind --callgrind-out-file="$tmp/cg.out" \
        "$bin" --benchmark_filter="^$1/iterations:$2\$" >/dev/null 2>&1
    sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$tmp/cg.out"
}

for b in "$@"; do
    poco=$(Instrucciones "$b" 300)
    mucho=$(Instrucciones "$b" 900)
    awk -v b="$b" -v p="$poco" -v m="$mucho" 'BEGIN {printf "%-28s %10.0f instructions per iteration\n", b, (m - p) / 600}'
done
