#!/usr/bin/env bash
# Installs what is missing, builds and starts Tecluma.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$raiz/tools/preparar.sh" "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$raiz/build/tecluma" "$@"
