#!/usr/bin/env bash
# Runs a test command with the sanitizers' reports of its programs written to files in a
# folder instead of to their output, and fails when any report was written.
# Usage: tools/sanitizers/vigilar.sh <report folder> <command...>
set -uo pipefail
informes="$1"; shift
rm -rf "$informes"
mkdir -p "$informes"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$informes/informe"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$informes/informe"
export TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS:}log_path=$informes/informe"
"$@"
r=$?
hay=0
for f in "$informes"/informe.*; do
    [ -s "$f" ] || continue
    hay=1
    echo "== $f"
    cat "$f"
done
if ((hay)); then
    echo "the sanitizers reported errors (above, and in $informes)"
    exit 1
fi
exit $r
