#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a while, one per core.
#   tests/fuzz/ejecutar.sh [seconds] [target...]      (default: 600 s, every target)
# Environment: TECLUMA_FUZZ_NUCLEOS  cores to run on (taskset list, default 0-7; one target a core)
#              TECLUMA_FUZZ_TRABAJOS parallel build jobs (default 3)
#              CXX                   the clang to build with (default clang++-14, else clang++)
#              TECLUMA_FUZZ_OPCIONES more libFuzzer flags for every target, after the usual ones
#                                    (-len_control=0 -max_len=262144: long inputs from the start)
# New inputs go to build-fuzz/fuzz/corpus/<target> (the seeds of tests/fuzz/corpus are only
# read), crashes, timeouts and leaks to build-fuzz/fuzz/hallazgos/<target>, the output of each
# run to build-fuzz/fuzz/<target>.log; a table of the figures ends the run. A finding that is
# fixed goes to tests/fuzz/hallazgos/<target>/, which the normal test suite runs (CorpusTest).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$raiz/build-fuzz"
segundos="${1:-600}"
[ $# -gt 0 ] && shift
todos=(datos contenido_ini errores marcado version pagina_extra archivo_texto generador)
objetivos=("$@")
((${#objetivos[@]})) || objetivos=("${todos[@]}")

# The longest input tried, and what else each target needs: the layout and the loader are
# given long inputs from the start, so that a cost that grows too fast with length shows.
Opciones() {
    case "$1" in
        datos | contenido_ini) echo "-max_len=16384 -dict=$build/tests/fuzz/datos.dict" ;;
        marcado | archivo_texto) echo "-max_len=65536 -len_control=20" ;;
        pagina_extra) echo "-max_len=8192" ;;
        *) echo "-max_len=4096" ;;
    esac
}

for o in "${objetivos[@]}"; do
    [[ " ${todos[*]} " == *" $o "* ]] || { echo "unknown target: $o (targets: ${todos[*]})" >&2; exit 2; }
done
if [ -z "${CXX:-}" ]; then CXX=$(command -v clang++-14 || command -v clang++ || true); fi
[ -n "$CXX" ] || { echo "clang is not installed (clang-14, libclang-rt-14-dev)" >&2; exit 2; }

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTECLUMA_FUZZ=ON -DTECLUMA_TESTS=OFF -DTECLUMA_BENCH=OFF
fi
cmake --build "$build" --parallel "${TECLUMA_FUZZ_TRABAJOS:-3}" --target tecluma_fuzz

# The cores of the list, one by one.
nucleos=()
IFS=, read -ra partes <<<"${TECLUMA_FUZZ_NUCLEOS:-0-7}"
for p in "${partes[@]}"; do
    if [[ "$p" == *-* ]]; then for ((n = ${p%-*}; n <= ${p#*-}; n++)); do nucleos+=("$n"); done; else nucleos+=("$p"); fi
done

salida="$build/fuzz"
mkdir -p "$salida"
declare -A libres=()
for n in "${nucleos[@]}"; do libres[$n]=1; done
declare -A nucleoDe=()
Esperar() {  # until a run ends; its core is free again
    local pid
    wait -n -p pid || true
    libres[${nucleoDe[$pid]}]=1
    unset "nucleoDe[$pid]"
}
for o in "${objetivos[@]}"; do
    while :; do
        libre=""
        for n in "${nucleos[@]}"; do [ -n "${libres[$n]:-}" ] && { libre=$n; break; }; done
        [ -n "$libre" ] && break
        Esperar
    done
    unset "libres[$libre]"
    mkdir -p "$salida/corpus/$o" "$salida/hallazgos/$o"
    semillas="$raiz/tests/fuzz/corpus/$o"
    echo "fuzzing $o for $segundos s on core $libre"
    # shellcheck disable=SC2046,SC2086
    taskset -c "$libre" "$build/tests/fuzz/tecluma_fuzz_$o" -max_total_time="$segundos" -timeout=5 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$salida/hallazgos/$o/" $(Opciones "$o") ${TECLUMA_FUZZ_OPCIONES:-} \
        "$salida/corpus/$o" "$semillas" >"$salida/$o.log" 2>&1 &
    nucleoDe[$!]=$libre
done
while ((${#nucleoDe[@]})); do Esperar; done

printf '%-14s %12s %9s %8s %s\n' target executions exec/s corpus findings
fallos=0
for o in "${objetivos[@]}"; do
    r="$salida/$o.log"
    ejecuciones=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$r" | tail -1 | grep -o '[0-9]*$' || echo "?")
    porSegundo=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$r" | tail -1 | grep -o '[0-9]*$' || echo "?")
    corpus=$(grep -ao 'DONE .* corp: [0-9]*' "$r" | tail -1 | grep -o '[0-9]*$' || echo "?")
    hallazgos=$(find "$salida/hallazgos/$o" -type f | wc -l)
    printf '%-14s %12s %9s %8s %s\n' "$o" "$ejecuciones" "$porSegundo" "$corpus" "$hallazgos"
    ((hallazgos == 0)) || fallos=1
done
exit $fallos
