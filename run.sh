#!/usr/bin/env bash
# Installs what is missing, builds and starts Tecluma (without the tests and benchmarks).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$raiz/tools/preparar.sh" "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTECLUMA_TESTS=OFF -DTECLUMA_BENCH=OFF
exec "$raiz/build/tecluma" "$@"
