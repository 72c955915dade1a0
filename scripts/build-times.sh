#!/usr/bin/env bash
# Builds Mirvo from scratch on N cores (default 2), once file by file and once as a unity
# build, both with CI's settings and no compiler cache, and prints the two times and the ten
# slowest translation units of the file-by-file build.
#   scripts/build-times.sh [CORES]
set -euo pipefail
cores=${1:-2}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/mirvo-build-times.XXXXXX")
trap 'rm -rf "$work"' EXIT
export CCACHE_DISABLE=1

bash "$source_dir/scripts/install-deps.sh"
build() {
    local mode=$1 dir=$work/$1 start
    cmake -S "$source_dir" -B "$dir" -G Ninja -DMIRVO_UNITY_BUILD="$2" >/dev/null
    start=$(date +%s)
    taskset -c "0-$((cores - 1))" cmake --build "$dir" -j "$cores" >"$work/$mode.log" 2>&1 ||
        { tail -20 "$work/$mode.log"; exit 1; }
    echo "$(($(date +%s) - start))"
}

per_file=$(build per-file OFF)
echo "ten slowest translation units of the file-by-file build (seconds):"
# .ninja_log: start and end in milliseconds, then the mtime and the output.
awk -F'\t' 'NR > 1 && $4 ~ /\.o$/ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' \
    "$work/per-file/.ninja_log" | sort -rn | head -10
unity=$(build unity ON)
echo "per-file clean build: $per_file s on $cores cores"
echo "unity clean build: $unity s on $cores cores"
