#!/usr/bin/env bash
# Peak memory of a contact photo made from a 12-megapixel JPEG (a test pattern with grain, a few
# megabytes like a photograph): ffmpeg writes the photo, so the benchmark process holds nothing
# but the file's bytes and what the normalisation needs.
# Usage: bench/contact_photo_peak_memory.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -loglevel error -f lavfi -i testsrc2=size=4000x3000 -vf noise=alls=12:allf=t -frames:v 1 -q:v 5 "$work/photo.jpg"
echo "photo: $(stat -c %s "$work/photo.jpg") bytes"
MIRVO_BENCH_PHOTO="$work/photo.jpg" "$build/bench/bench_contact_photo" \
    --benchmark_filter=BM_NormaliseTwelveMegapixelContactPhoto
