#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole test suite.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$raiz/tools/preparar.sh" "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTECLUMA_WERROR=ON
cd "$raiz/build"
exec ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
