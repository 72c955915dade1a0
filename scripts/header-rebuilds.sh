#!/usr/bin/env bash
# Prints, for each header under src/, how many objects a change to it rebuilds: the objects
# whose recorded dependencies (ninja's deps log, the unity batches and moc outputs included)
# hold the header. Worst first.
#   scripts/header-rebuilds.sh [-B BUILD_DIR] [-n COUNT] [HEADER...]
# With HEADER names (paths under src/), prints only those. Needs a built tree (`make build`).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$top/build"
count=10
while getopts "B:n:" option; do
    case $option in
        B) build_dir=$(cd "$OPTARG" && pwd) ;;
        n) count=$OPTARG ;;
        *) echo "usage: $0 [-B BUILD_DIR] [-n COUNT] [HEADER...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ -f "$build_dir/build.ninja" ] || { echo "no build in $build_dir: run make build first" >&2; exit 1; }

ninja -C "$build_dir" -t deps | python3 -c '
import os, sys
src = os.path.join(sys.argv[1], "src") + os.sep
build = sys.argv[2]
count = int(sys.argv[3])
wanted = {os.path.normpath(h) for h in sys.argv[4:]}
objects = {}
current = None
for line in sys.stdin:
    if not line.startswith(" "):
        current = line.split(": #deps")[0] if ": #deps" in line else None
        continue
    path = line.strip()
    if current is None or not path.endswith(".h"):
        continue
    path = os.path.realpath(os.path.join(build, path))
    if path.startswith(src):
        objects.setdefault(path[len(src):], set()).add(current)
rows = sorted(((len(o), h) for h, o in objects.items()), key=lambda r: (-r[0], r[1]))
if wanted:
    rows = [r for r in rows if r[1] in wanted] + [(0, h) for h in sorted(wanted - objects.keys())]
else:
    rows = rows[:count]
for n, header in rows:
    print(f"{n:6d}  src/{header}")
' "$top" "$build_dir" "$count" "${@#src/}"
