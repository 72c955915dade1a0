#!/usr/bin/env bash
# Runs every test, as `make test` does. A test that fails is run once more, so that one starved
# turn of a busy machine does not fail the whole run; but a test that needed its second try is a
# fault to mend, so each one is listed at the end of the run. scripts/soak-tests.sh runs without
# the second try and counts every failure.
#   scripts/run-tests.sh BUILD_DIR JOBS
set -uo pipefail
build_dir=$1
jobs=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

cd "$build_dir" || exit 1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --repeat until-pass:2 -j "$jobs" | tee "$log"
status=${PIPESTATUS[0]}
# ctest prints one result line per try: "Test #12: name .....***Failed", then "... Passed".
retried=$(awk '
    match($0, /Test +#[0-9]+: [^ ]+ /) {
        name = substr($0, RSTART, RLENGTH); sub(/Test +#[0-9]+: /, "", name); sub(/ $/, "", name)
        if ($0 ~ /\*\*\*(Failed|Timeout|Exception)/) failed[name] = 1
        else if ($0 ~ / Passed /) { if (name in failed && !(name in listed)) { listed[name] = 1; print name } }
    }' "$log")
echo
if [ -n "$retried" ]; then
    echo "Tests that passed only on their second try (flakes to mend):"
    sed 's/^/    /' <<<"$retried"
else
    echo "Tests that passed only on their second try: none"
fi
exit "$status"
