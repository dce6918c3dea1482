#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, checks the format and the lint of
# the code, and runs the whole test suite.
#   ./test.sh [--sanitize | --tsan] [ctest arguments...]
#   --sanitize   builds in build-sanitize with AddressSanitizer and UndefinedBehaviorSanitizer
#                and runs the same suite there (the format and the lint are the plain run's)
#   --tsan       builds in build-tsan with ThreadSanitizer and runs the tests that use threads
#                or processes (tools/sanitizers/pruebas-hilos.txt)
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sanitizar=OFF
tsan=OFF
if [ "${1:-}" = --sanitize ]; then sanitizar=ON; shift; fi
if [ "${1:-}" = --tsan ]; then tsan=ON; shift; fi

# Folders listed one per line in a file of the root ('#' starts a comment).
Carpetas() { [ -f "$raiz/$1" ] && grep -v '^\s*#' "$raiz/$1" | grep -v '^\s*$' || true; }

if [ $tsan = ON ]; then
    build="$raiz/build-tsan"
    "$raiz/tools/preparar.sh" --pruebas "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTECLUMA_WERROR=ON \
        -DTECLUMA_TESTS=ON -DTECLUMA_BENCH=OFF -DTECLUMA_SANITIZE=OFF -DTECLUMA_TSAN=ON
    seleccion=$(grep -v '^\s*#' "$raiz/tools/sanitizers/pruebas-hilos.txt" | grep -v '^\s*$' | paste -sd '|')
    cd "$build"
    exec ctest --output-on-failure --parallel "$(nproc)" --timeout 900 -R "$seleccion" "$@"
elif [ $sanitizar = ON ]; then
    build="$raiz/build-sanitize"
    "$raiz/tools/preparar.sh" --pruebas "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTECLUMA_WERROR=ON \
        -DTECLUMA_TESTS=ON -DTECLUMA_BENCH=OFF -DTECLUMA_SANITIZE=ON -DTECLUMA_TSAN=OFF
else
    build="$raiz/build"
    "$raiz/tools/preparar.sh" --pruebas "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTECLUMA_WERROR=ON \
        -DTECLUMA_TESTS=ON -DTECLUMA_BENCH=ON -DTECLUMA_SANITIZE=OFF -DTECLUMA_TSAN=OFF
    # The format is checked in the folders of .formato-comprobado only.
    mapfile -t formato < <(Carpetas .formato-comprobado)
    if ((${#formato[@]})); then
        "$raiz/tools/formato.sh" "${formato[@]}"
    else
        echo "format: not checked (.formato-comprobado lists no folder)"
    fi
    # The lint covers every core source but those in the folders of .lint-aplazado.
    aplazar=()
    while IFS= read -r c; do aplazar+=(--aplazar "$c"); done < <(Carpetas .lint-aplazado)
    "$raiz/tools/lint.sh" "$build" "${aplazar[@]}"
fi
cd "$build"
# The lint test is the script above, run on every folder: ctest -L lint.
exec ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -LE lint "$@"
