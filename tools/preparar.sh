#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: install missing packages, configure and build.
# Usage: tools/preparar.sh [--pruebas] <build folder> [extra cmake arguments...]
#   --pruebas   also the packages that testing and benchmarking need
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
listas=("$raiz/tools/paquetes.txt")
if [ "${1:-}" = --pruebas ]; then listas+=("$raiz/tools/paquetes-pruebas.txt"); shift; fi
build="$1"; shift

mapfile -t paquetes < <(cat "${listas[@]}" | grep -v '^\s*#' | grep -v '^\s*$')
faltan=()
for p in "${paquetes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        faltan+=("$p")
    fi
done
if ((${#faltan[@]})); then
    echo "Installing missing packages: ${faltan[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${faltan[@]}"
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq
        sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
    else
        echo "Missing Debian packages: ${faltan[*]}" >&2
        echo "Install them as root: apt-get install ${faltan[*]}" >&2
        exit 1
    fi
fi

cmake -S "$raiz" -B "$build" -G Ninja "$@"
cmake --build "$build" --parallel "$(nproc)"
