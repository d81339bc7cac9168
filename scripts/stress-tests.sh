#!/usr/bin/env bash
# Runs the whole Linux test suite N times in a row with one busy loop per core beside it, as a
# busy CI machine would, and prints one line a run with what failed. The build folder must
# have been built (scripts/test.sh does that).
#   scripts/stress-tests.sh [N] [BUILD]      # N defaults to 10, BUILD to build
set -u
cd "$(dirname "$0")/.."
runs=${1:-10}
build=${2:-build}
loops=()
for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    loops+=($!)
done
trap 'kill "${loops[@]}" 2>/dev/null' EXIT
failed=0
for run in $(seq "$runs"); do
    start=$SECONDS
    log=$(mktemp)
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --timeout 600 >"$log" 2>&1
    code=$?
    [ $code -eq 0 ] || failed=$((failed + 1))
    echo "run $run: exit $code, $((SECONDS - start)) s, $(grep -E 'tests passed' "$log")"
    grep -E 'FAIL!|\*\*\*Failed|\*\*\*Timeout|\[  FAILED  \]' "$log" | sort -u
    rm -f "$log"
done
echo "$((runs - failed)) passed, $failed failed"
[ $failed -eq 0 ]
