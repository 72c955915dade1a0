#!/usr/bin/env bash
# Peak memory of fifty 12-megapixel JPEG files (a test pattern with grain, a few megabytes like a
# photograph) decoded into card thumbnails on two threads: ffmpeg writes the photo, so the
# benchmark process holds nothing but the files' bytes and what the decodes need.
# Usage: bench/thumbnail_cache_peak_memory.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -loglevel error -f lavfi -i testsrc2=size=4000x3000 -vf noise=alls=12:allf=t -frames:v 1 -q:v 5 "$work/photo.jpg"
echo "photo: $(stat -c %s "$work/photo.jpg") bytes"
MIRVO_BENCH_PHOTO="$work/photo.jpg" "$build/bench/bench_thumbnail_cache" \
    --benchmark_filter=BM_FiftyTwelveMegapixelThumbnailsOnTwoThreads
