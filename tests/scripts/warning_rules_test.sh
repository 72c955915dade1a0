#!/usr/bin/env bash
# A warning fails the build: a source with an unused variable, compiled with the flags the build
# gives mirvo_core (through scripts/check-compile-alone.sh), is refused; the same source without
# it compiles.
#   warning_rules_test.sh BUILD_DIR
set -uo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-compile-alone.sh"
build_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

cat >"$tree/Used.cpp" <<'CPP'
int answer() { const int value = 42; return value; }
CPP
cat >"$tree/Unused.cpp" <<'CPP'
int answer() { const int value = 42; int unused = 0; return value; }
CPP

failures=0
if ! out=$(bash "$checker" -B "$build_dir" "$tree/Used.cpp" 2>&1); then
    echo "FAIL: a source without warnings was refused:"; echo "$out"
    failures=$((failures + 1))
fi
if out=$(bash "$checker" -B "$build_dir" "$tree/Unused.cpp" 2>&1) ||
   ! grep -q "Unused.cpp:.*unused variable.*-Werror" <<<"$out"; then
    echo "FAIL: an unused variable did not fail the build:"; echo "$out"
    failures=$((failures + 1))
fi
[ $failures -eq 0 ] && echo "warning rules: 2 passed, 0 failed"
exit $((failures > 0))
