#!/usr/bin/env bash
# Runs scripts/check-compile-alone.sh on two small sources: one that includes what it uses
# passes, one that uses a class it only declares is refused and named.
#   compile_alone_test.sh BUILD_DIR
set -uo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-compile-alone.sh"
build_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

cat >"$tree/Whole.cpp" <<'CPP'
#include <QtGui/QUndoStack>
void undoOnce(QUndoStack *stack) { stack->undo(); }
CPP
cat >"$tree/Lacking.cpp" <<'CPP'
class QUndoStack;
void undoOnce(QUndoStack *stack) { stack->undo(); }
CPP

failures=0
if ! out=$(bash "$checker" -B "$build_dir" "$tree/Whole.cpp" 2>&1); then
    echo "FAIL: a source that includes what it uses was refused:"; echo "$out"
    failures=$((failures + 1))
fi
if out=$(bash "$checker" -B "$build_dir" "$tree/Whole.cpp" "$tree/Lacking.cpp" 2>&1) ||
   ! grep -q "Lacking.cpp:.*incomplete type" <<<"$out" || grep -q "Whole.cpp:" <<<"$out"; then
    echo "FAIL: the source lacking an include was not the one refused:"; echo "$out"
    failures=$((failures + 1))
fi
[ $failures -eq 0 ] && echo "compile-alone: 2 passed, 0 failed"
exit $((failures > 0))
