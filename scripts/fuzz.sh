#!/usr/bin/env bash
# Builds the rich-text fuzz targets with clang and libFuzzer and runs each for a bounded time
# (FUZZ_SECONDS per run, default 60), in two modes. Not part of CI. Crashes are left as files
# beside the build; each becomes a regression test.
set -euo pipefail

# clang 16 implements what libstdc++'s <expected> needs but does not announce it yet.
packages=(clang-16 libclang-rt-16-dev)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ -n "${missing[*]:-}" ]; then
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

seconds=${FUZZ_SECONDS:-60}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${FUZZ_JOBS:-3}

CC=clang-16 CXX=clang++-16 cmake -S . -B "$build_dir" -G Ninja -DMIRVO_FUZZ=ON -DMIRVO_BUILD_TESTS=OFF \
  -DMIRVO_BUILD_BENCH=OFF -DMIRVO_UNITY_BUILD=ON -DMIRVO_WARNINGS_AS_ERRORS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-U__cpp_concepts -D__cpp_concepts=202002L -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$build_dir" -j "$jobs" --target fuzz_rtf fuzz_rtfd

export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)}
# Two modes per target: the usual one, which grows inputs slowly from small ones, and a
# large-input one that starts from the 64 KB seeds and mutates at full length at once
# (-len_control=0), where table, run and package caps are reached.
large_max_len=${FUZZ_LARGE_MAX_LEN:-1048576}
for target in fuzz_rtf fuzz_rtfd; do
  corpus="$build_dir/corpus/$target"
  mkdir -p "$corpus"
  # The 64 KB seeds belong to the large-input mode; here they would slow every run.
  find fuzz/seeds/"$target" -maxdepth 1 -type f ! -name 'large-*' -exec cp -n {} "$corpus"/ \;
  echo "== $target for ${seconds}s"
  "$build_dir/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -dict=fuzz/rtf.dict -print_final_stats=1 \
    -artifact_prefix="$build_dir/$target-" "$corpus"

  large_corpus="$build_dir/corpus/$target-large"
  mkdir -p "$large_corpus"
  cp -n fuzz/seeds/"$target"/large-* "$large_corpus"/ 2>/dev/null || true
  echo "== $target, large inputs up to $large_max_len bytes, for ${seconds}s"
  "$build_dir/fuzz/$target" -max_total_time="$seconds" -max_len="$large_max_len" -len_control=0 \
    -timeout=30 -rss_limit_mb=4096 -dict=fuzz/rtf.dict -print_final_stats=1 \
    -artifact_prefix="$build_dir/$target-large-" "$large_corpus"
done
