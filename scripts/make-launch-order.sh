#!/usr/bin/env bash
# Writes cmake/launch-order.txt: the program's own functions that a launch and its first moments
# of use run, one linker symbol a line, for the link to lay them out together (CMakeLists.txt).
# Two launches under callgrind and openbox, with 20 of 200 notes open. The first: the notes
# paint, the services put off until then start, the previews are warmed, a note is clicked into
# and typed in, the pointer crosses the notes' chrome; it then quits as a session ends. The
# second is a returning user's, from what the first left (stored previews, search items, the
# day's backup), until it is idle. The functions run in either are listed. Run it again when
# the launch has changed much: functions missing from the list still work, they are only laid
# out elsewhere.
#   scripts/make-launch-order.sh [build-dir]
set -euo pipefail
build_dir=$(cd "${1:-build}" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
command -v valgrind >/dev/null || { echo "make-launch-order: valgrind is not installed" >&2; exit 1; }
source "$top/tests/e2e/lib/mirvo-e2e.sh"
source "$top/bench/lib/seed-notes.sh"
# Everything runs some fifty times slower under callgrind.
E2E_TIMEOUT=300
e2e_setup "$build_dir/mirvo"
e2e_start_window_manager
bench_seed_notes 200 20 "$(e2e_notes_file)"

# start_under_callgrind PROFILE: the program started under callgrind, its dumps in PROFILE.N.
start_under_callgrind()
{
    local wrapper="$E2E_ROOT/mirvo-under-callgrind"
    printf '#!/bin/sh\nexec valgrind --tool=callgrind --demangle=no --callgrind-out-file=%s %s "$@"\n' \
        "$1" "$build_dir/mirvo" >"$wrapper"
    chmod +x "$wrapper"
    MIRVO_BINARY=$wrapper
    # shellcheck disable=SC2119 # started without arguments
    QT_LOGGING_RULES="com.mirvo.app.Startup.info=true" e2e_start_mirvo
    e2e_wait_for_log "freed heap returned"
}

# keep_profile PROFILE: what has run so far, kept in $kept; the valgrind process runs under the
# pid the e2e helpers know. What runs later, the quit path among it, goes to parts not read.
kept="$E2E_ROOT/launch-profiles"
mkdir -p "$kept"
keep_profile()
{
    callgrind_control -d "$MIRVO_PID" >/dev/null
    e2e_wait_for "ls \"$1\".* >/dev/null 2>&1" || e2e_fail "callgrind wrote no profile"
    cp "$1".* "$kept/"
}

profile="$E2E_ROOT/callgrind.out"
start_under_callgrind "$profile"
e2e_wait_for_log "launch preview warm-up"
note=$(e2e_wait_for_window '^Mirvo note: Note 1$')
read -r x y w h <<<"$(e2e_window_geometry "$note")"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
xdotool type --delay 200 "milk"
xdotool mousemove $((x + w / 2)) $((y + 8)) sleep 1 mousemove $((x + w - 8)) $((y + 8)) sleep 1
xdotool mousemove 1430 890 sleep 2
keep_profile "$profile"
e2e_stop_mirvo TERM

returning="$E2E_ROOT/callgrind-returning.out"
start_under_callgrind "$returning"
sleep 2
keep_profile "$returning"
e2e_stop_mirvo KILL

# Function names follow "fn=(id) name" the first time an id appears, within the program's own
# object ("ob=(id) path"); the names are the linker's, as --demangle=no keeps them.
python3 - "$build_dir/mirvo" "$kept"/* >"$top/cmake/launch-order.txt" <<'PY'
import re, sys
program, paths = sys.argv[1], sys.argv[2:]
names = set()
for path in paths:
    objects, functions, current = {}, {}, None
    for line in open(path, errors='replace'):
        match = re.match(r'^(c?ob)=\((\d+)\)(?: (.*))?$', line.rstrip('\n'))
        if match:
            kind, number, name = match.groups()
            if name:
                objects[number] = name
            if kind == 'ob':
                current = objects.get(number)
            continue
        match = re.match(r'^(c?fn)=\((\d+)\)(?: (.*))?$', line.rstrip('\n'))
        if match:
            kind, number, name = match.groups()
            if name:
                functions[number] = name
            if kind == 'fn' and current == program and not functions.get(number, '0x').startswith('0x'):
                names.add(functions[number])
print('\n'.join(sorted(names)))
PY
echo "make-launch-order: $(wc -l <"$top/cmake/launch-order.txt") functions in cmake/launch-order.txt"
