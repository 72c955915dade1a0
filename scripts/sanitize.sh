#!/usr/bin/env bash
# Builds the core tests (the model, the store, sync and the platform layer) with AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer and runs them. Not part of CI: a full run takes a
# few minutes. Extra arguments go to the test executable (a --gtest_filter, say).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${SANITIZE_JOBS:-$(nproc)}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

bash scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRVO_UNITY_BUILD=ON \
  -DMIRVO_BUILD_BENCH=OFF -DMIRVO_WARNINGS_AS_ERRORS=OFF -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined -Wl,--strip-debug" >/dev/null
cmake --build "$build_dir" -j "$jobs" --target test_model test_store test_platform
for suite in model store platform; do
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0" \
    "$build_dir/tests/test_$suite" "$@"
done
