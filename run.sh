#!/usr/bin/env bash
# Installs what is missing, builds and starts Tecluma (without the tests and benchmarks).
#   ./run.sh [program arguments...]
#   ./run.sh --package   builds a release in build-paquete and makes the Debian package there
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "${1:-}" = --package ]; then
    "$raiz/tools/preparar.sh" "$raiz/build-paquete" -DCMAKE_BUILD_TYPE=Release -DTECLUMA_TESTS=OFF -DTECLUMA_BENCH=OFF
    cpack --config "$raiz/build-paquete/CPackConfig.cmake" -B "$raiz/build-paquete/paquete"
    exit
fi
"$raiz/tools/preparar.sh" "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTECLUMA_TESTS=OFF -DTECLUMA_BENCH=OFF
exec "$raiz/build/tecluma" "$@"
