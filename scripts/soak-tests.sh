#!/usr/bin/env bash
# Runs the whole test suite N times on a machine made busy on purpose, and prints how often each
# test failed. A test that fails only when the machine is loaded waits on time instead of on a
# condition.
#
#   scripts/soak-tests.sh N [BUILD_DIR] [-- CTEST_ARGUMENTS...]
#
# Each run is `ctest -j $(nproc)` in BUILD_DIR (build unless given) while one busy loop per core
# runs at the lowest priority (SOAK_NICE, 19 unless set; 0 for a harder test); the loops are
# stopped however the script ends. A run is cut off after SOAK_RUN_TIMEOUT seconds (1800 unless
# set). Each run's output goes to BUILD_DIR/soak/run-K.log.
set -euo pipefail

usage() { echo "usage: $0 N [BUILD_DIR] [-- CTEST_ARGUMENTS...]" >&2; exit 2; }
[ $# -ge 1 ] && [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
runs=$1
shift
build_dir=build
if [ $# -gt 0 ] && [ "$1" != -- ]; then
    build_dir=$1
    shift
fi
if [ $# -gt 0 ]; then
    [ "$1" = -- ] || usage
    shift
fi
extra=("$@")
[ -f "$build_dir/CTestTestfile.cmake" ] || { echo "no tests in $build_dir: build it first" >&2; exit 2; }
build_dir=$(cd "$build_dir" && pwd)
run_timeout=${SOAK_RUN_TIMEOUT:-1800}
niceness=${SOAK_NICE:-19}
cores=$(nproc)
logs="$build_dir/soak"
mkdir -p "$logs"

load_pids=()
stop_load()
{
    local pid
    for pid in "${load_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${load_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    load_pids=()
}
trap stop_load EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

for _ in $(seq "$cores"); do
    nice -n "$niceness" bash -c 'while :; do :; done' &
    load_pids+=($!)
done

declare -A failures=()
failed_runs=0
started=$SECONDS
for run in $(seq "$runs"); do
    rm -f "$build_dir/Testing/Temporary/LastTestsFailed.log"
    log="$logs/run-$run.log"
    status=0
    (cd "$build_dir" && QT_QPA_PLATFORM=offscreen timeout --kill-after=30 "$run_timeout" \
        ctest --output-on-failure -j "$cores" "${extra[@]}") >"$log" 2>&1 || status=$?
    names=()
    if [ -f "$build_dir/Testing/Temporary/LastTestsFailed.log" ]; then
        # Lines read "NUMBER:NAME".
        mapfile -t names < <(cut -d: -f2- "$build_dir/Testing/Temporary/LastTestsFailed.log")
    fi
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        names+=("(run cut off after $run_timeout s)")
    elif [ "$status" -ne 0 ] && [ ${#names[@]} -eq 0 ]; then
        names+=("(ctest exited with $status)")
    fi
    for name in "${names[@]}"; do
        failures[$name]=$((${failures[$name]:-0} + 1))
    done
    [ ${#names[@]} -eq 0 ] || failed_runs=$((failed_runs + 1))
    summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "no summary")
    echo "run $run/$runs: $summary ($((SECONDS - started)) s so far)"
done

echo
echo "$failed_runs of $runs runs had failures, with $cores busy loops at nice $niceness beside them."
if [ ${#failures[@]} -gt 0 ]; then
    printf '%-50s %s\n' TEST FAILURES
    for name in "${!failures[@]}"; do
        printf '%-50s %d/%d\n' "$name" "${failures[$name]}" "$runs"
    done | sort
    exit 1
fi
echo "No test failed."
