#!/usr/bin/env bash
# clang-tidy, with the checks of .clang-tidy, on the core library's sources (src/**/*.cpp
# outside ui/ folders, but src/app/main.cpp) and the headers under src/ that they include.
# It reads the compile commands of a configured build. Any finding fails the run.
# Usage: tools/lint.sh <build folder> [--aplazar <folder under src/>]...
#   --aplazar src/users   leaves that folder's files and headers out of this run
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
uso() { echo "usage: tools/lint.sh <build folder> [--aplazar <folder under src/>]..." >&2; exit 2; }
[ $# -ge 1 ] || uso
build="$(cd "$1" && pwd)"; shift
aplazadas=()
while (($#)); do
    [ "$1" = --aplazar ] && [ $# -ge 2 ] || uso
    aplazadas+=("$(realpath -m "$raiz/${2%/}")"); shift 2
done
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "no $db: configure the build first" >&2; exit 2; }
command -v clang-tidy >/dev/null || { echo "clang-tidy is not installed (tools/paquetes-pruebas.txt)" >&2; exit 2; }

aplazada() {
    local a
    for a in "${aplazadas[@]}"; do [[ "$1" == "$a"/* ]] && return 0; done
    return 1
}

fuentes=()
while IFS= read -r f; do
    [[ "$f" == "$raiz"/src/*.cpp && "$f" != */ui/* && "$f" != "$raiz/src/app/main.cpp" ]] || continue
    aplazada "$f" || fuentes+=("$f")
done < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db" | sort -u)
((${#fuentes[@]})) || { echo "no core sources in $db" >&2; exit 2; }

# Headers of the subsystems still checked; clang-tidy 14 has no exclusion filter.
carpetas=()
for d in "$raiz"/src/*/; do
    d="${d%/}"
    aplazada "$d/x" || carpetas+=("$(basename "$d")")
done
escapar() { sed 's/[][\.*^$()+?{}|]/\\&/g' <<< "$1"; }
filtro="^$(escapar "$raiz/src/")($(IFS='|'; echo "${carpetas[*]}"))/"

registros="$(mktemp -d)"
trap 'rm -rf "$registros"' EXIT
export build filtro registros
# One log per source, printed in order once all have run. The compile commands are GCC's: clang
# skips the warning options it does not know.
for i in "${!fuentes[@]}"; do printf '%s\0%s\0' "$i" "${fuentes[$i]}"; done |
    xargs -0 -n2 -P "$(nproc)" bash -c '
        clang-tidy -p "$build" --quiet --header-filter="$filtro" --warnings-as-errors="*" \
            --extra-arg=-Wno-unknown-warning-option "$1" \
            >"$registros/$0.log" 2>&1 || touch "$registros/$0.falla"' || true

fallos=0
for i in "${!fuentes[@]}"; do
    [ -e "$registros/$i.falla" ] || continue
    fallos=$((fallos + 1))
    grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$registros/$i.log" || true
done
texto_aplazadas=""
((${#aplazadas[@]})) && texto_aplazadas=" (left out: ${aplazadas[*]#"$raiz/"})"
if ((fallos)); then
    echo "lint: findings in $fallos of ${#fuentes[@]} core sources$texto_aplazadas" >&2
    exit 1
fi
echo "lint: ${#fuentes[@]} core sources, no findings$texto_aplazadas"
