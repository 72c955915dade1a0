#!/usr/bin/env bash
# Checks that each C++ source compiles on its own, outside the unity batch the build puts it in:
# a batch whose neighbours include what a file forgot hides the fault until the file moves.
# Each file is compiled syntax only, with the flags its target gives it (its own entry in
# compile_commands.json, or its target's unity entry), so a file takes a second or two.
#
#   scripts/check-compile-alone.sh [-B BUILD_DIR] [FILE...]
#
# With no FILE, it checks the .cpp files that differ from origin/main, committed or not. A file
# that belongs to no target is compiled as part of mirvo_ui. Prints each file that fails with
# its first error and exits 1 when there is one; exits 2 when the build folder is not configured.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$top/build
if [ "${1:-}" = -B ]; then
    build_dir=$(cd "$2" && pwd)
    shift 2
fi
[ -f "$build_dir/compile_commands.json" ] ||
    { echo "no compile_commands.json in $build_dir: run 'make build' first" >&2; exit 2; }

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    base=$(git -C "$top" rev-parse -q --verify origin/main || git -C "$top" rev-parse HEAD)
    mapfile -t files < <(cd "$top" && { git diff --name-only --diff-filter=AMR "$base" -- '*.cpp';
                                        git ls-files --others --exclude-standard -- '*.cpp'; } |
                                      sort -u)
    [ ${#files[@]} -gt 0 ] || { echo "compile-alone: no changed sources"; exit 0; }
fi

exec python3 - "$build_dir" "${files[@]}" <<'PY'
import concurrent.futures, glob, json, os, shlex, subprocess, sys

build_dir, files = sys.argv[1], sys.argv[2:]
entries = json.load(open(os.path.join(build_dir, "compile_commands.json")))

def arguments(entry):
    return entry.get("arguments") or shlex.split(entry["command"])

own_entry = {os.path.realpath(os.path.join(e["directory"], e["file"])): e
             for e in entries if "/Unity/" not in e["file"]}
# Each target lists its sources in <target>_sources.txt beside its build files.
target_of = {}
for listing in glob.glob(os.path.join(build_dir, "**", "*_sources.txt"), recursive=True):
    target = os.path.basename(listing)[: -len("_sources.txt")]
    for line in open(listing):
        target_of[os.path.realpath(line.strip())] = target

def target_entry(target):
    marker = f"/{target}.dir/"
    return next((e for e in entries if marker in e["file"] or marker in " ".join(arguments(e))),
                None)

def command_for(path):
    real = os.path.realpath(path)
    entry = own_entry.get(real) or target_entry(target_of.get(real, "mirvo_ui"))
    if entry is None:
        return None, None
    # The unity build's silencing of -Wsubobject-linkage does not hold for a source on its own.
    argv, skip = [], False
    for arg in arguments(entry):
        if skip:
            skip = False
        elif arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-MD", "-MMD", "-Wno-subobject-linkage") and not arg.endswith((".cpp", ".cxx")):
            argv.append(arg)
    return entry["directory"], argv + ["-fsyntax-only", real]

def check(path):
    directory, argv = command_for(path)
    if argv is None:
        return f"{path}: no compile command in {build_dir}"
    result = subprocess.run(argv, cwd=directory, capture_output=True, text=True)
    if result.returncode == 0:
        return None
    lines = result.stderr.splitlines()
    first = next((l for l in lines if " error: " in l or l.startswith("error")), lines[0] if lines else "")
    return f"{path}: {first.strip()}"

with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
    failures = [f for f in pool.map(check, files) if f]
for failure in failures:
    print(failure)
print(f"compile-alone: {len(files) - len(failures)} of {len(files)} sources compile on their own")
sys.exit(1 if failures else 0)
PY
