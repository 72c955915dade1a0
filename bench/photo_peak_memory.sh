#!/usr/bin/env bash
# Peak memory of a benchmark that decodes a 12-megapixel JPEG (a test pattern with grain, a few
# megabytes like a photograph): ffmpeg writes the photo, so the benchmark process holds nothing
# but the file's bytes and what its decoding needs. The benchmark reads MIRVO_BENCH_PHOTO.
# Usage: bench/photo_peak_memory.sh BUILD_DIR BENCHMARK FILTER, e.g.
#   bench/photo_peak_memory.sh build bench_contact_photo BM_NormaliseTwelveMegapixelContactPhoto
#   bench/photo_peak_memory.sh build bench_thumbnail_cache BM_FiftyTwelveMegapixelThumbnailsOnTwoThreads
set -euo pipefail
build=${1:-build}
benchmark=${2:?benchmark name}
filter=${3:?benchmark filter}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -loglevel error -f lavfi -i testsrc2=size=4000x3000 -vf noise=alls=12:allf=t -frames:v 1 -q:v 5 "$work/photo.jpg"
echo "photo: $(stat -c %s "$work/photo.jpg") bytes"
MIRVO_BENCH_PHOTO="$work/photo.jpg" "$build/bench/$benchmark" --benchmark_filter="$filter"
