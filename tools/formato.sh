#!/usr/bin/env bash
# Checks the C++ files (.cpp, .h) of the given folders against .clang-format, or rewrites
# them with --fix. Without folders: src tests bench tools.
# Usage: tools/formato.sh [--fix] [folder...]
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"
arreglar=0
if [ "${1:-}" = --fix ]; then arreglar=1; shift; fi
carpetas=("$@")
((${#carpetas[@]})) || carpetas=(src tests bench tools)
for c in "${carpetas[@]}"; do [ -d "$c" ] || { echo "format: no folder $c" >&2; exit 2; }; done
command -v clang-format >/dev/null || { echo "clang-format is not installed (tools/paquetes-pruebas.txt)" >&2; exit 2; }

mapfile -d '' archivos < <(find "${carpetas[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
((${#archivos[@]})) || { echo "format: no C++ files in ${carpetas[*]}"; exit 0; }
if ((arreglar)); then
    clang-format -i "${archivos[@]}"
    echo "format: ${#archivos[@]} files formatted"
    exit 0
fi
# clang-format names each file that differs in its "code should be clang-formatted" errors.
estado=0
salida=$(printf '%s\0' "${archivos[@]}" | xargs -0 clang-format --dry-run --Werror 2>&1) || estado=$?
mapfile -t mal < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<< "$salida" | sort -u)
if ((estado)) && ! ((${#mal[@]})); then
    echo "$salida" >&2
    echo "format: clang-format failed" >&2
    exit 2
fi
if ((${#mal[@]})); then
    printf '%s\n' "${mal[@]}" >&2
    echo "format: ${#mal[@]} of ${#archivos[@]} files differ from .clang-format (tools/formato.sh --fix ${carpetas[*]})" >&2
    exit 1
fi
echo "format: ${#archivos[@]} files in ${carpetas[*]} follow .clang-format"
