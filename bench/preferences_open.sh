#!/usr/bin/env bash
# Whole-process latency of opening the preferences window under Xvfb, openbox and trayer: the
# time from the command (a click on the tray menu's "Settings…", or Ctrl+, in a note, counted
# from when the click or the keys go to the X server through XTest) to the window painted on the screen:
# the server's framebuffer, polled a millisecond apart, shows the window's light content at five
# points well inside where it opens, over a dark desktop. Each run starts mirvo afresh and opens
# the window first from one path (the window is made then), then again from both, closing it in
# between.
# Target: within 100 ms. Several runs.
#   bench/preferences_open.sh [build-dir]      MIRVO_BENCH_RUNS=5 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-5}
E2E_XVFB_FRAMEBUFFER=1
source "$(dirname "$0")/../tests/e2e/lib/mirvo-e2e.sh"
e2e_setup "$build_dir/mirvo"
e2e_start_window_manager
e2e_start_tray
# A root of one colour, drawn again wherever a window leaves it.
xsetroot -solid '#204060'

note_id=6A7B8C9D-0000-4000-8000-0000000000C1
seed()
{
    rm -rf "$XDG_DATA_HOME/Mirvo" "$XDG_CONFIG_HOME/Mirvo"
    mkdir -p "$XDG_DATA_HOME/Mirvo"
    jq -n '{hasShownWelcomeNote: true, hasSeenOnboarding: true, alwaysShowFanBubble: false,
            springEnabled: false}' >"$(e2e_data_folder)/preferences.json"
    # The note lies clear of where the window opens, so that what is there before is the desktop.
    jq -n --arg a "$note_id" '{formatVersion: 3, notes: [
        {id: $a, text: "note", color: "yellow", frame: [[20, 20], [240, 200]], isOpen: true}]}' \
        >"$(e2e_notes_file)"
}
framebuffer="$E2E_ROOT/Xvfb_screen0"
probes="500,200 720,450 940,700 600,600 840,300"

# paint_time LIGHT [KEY...]: presses the keys together (key symbol names, held in order and let
# go in reverse; "click" is the left button where the pointer is), then answers the
# microseconds until every probe is light (LIGHT 1) or dark again (0), or -1 after 5 s.
paint_time()
{
    python3 - "$framebuffer" "$probes" "$1" "${@:2}" <<'PY'
import ctypes, mmap, struct, sys, time
path, probes, light, keys = sys.argv[1], sys.argv[2].split(), sys.argv[3] == '1', sys.argv[4:]
x11, xtest = ctypes.CDLL('libX11.so.6'), ctypes.CDLL('libXtst.so.6')
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XFlush.argtypes = [ctypes.c_void_p]
xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
click = keys == ['click']
codes = [] if click else [x11.XKeysymToKeycode(display, x11.XStringToKeysym(key.encode()))
                          for key in keys]
with open(path, 'rb') as file:
    data = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
header = struct.unpack_from('>25I', data)
offset = header[0] + header[19] * 12
bytes_per_line, pixel_size, lsb_first = header[12], header[11] // 8, header[7] == 0
points = [tuple(map(int, probe.split(','))) for probe in probes]
def luma(x, y):
    at = offset + y * bytes_per_line + x * pixel_size
    pixel = data[at:at + pixel_size]
    r, g, b = (pixel[2], pixel[1], pixel[0]) if lsb_first else tuple(pixel[-3:])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b
def shown():
    return all((luma(*point) > 150) == light for point in points)
for code in codes:
    xtest.XTestFakeKeyEvent(display, code, 1, 0)
for code in reversed(codes):
    xtest.XTestFakeKeyEvent(display, code, 0, 0)
if click:
    xtest.XTestFakeButtonEvent(display, 1, 1, 0)
    xtest.XTestFakeButtonEvent(display, 1, 0, 0)
x11.XFlush(display)
started = time.monotonic()
while not shown():
    if time.monotonic() - started > 5:
        print(-1)
        sys.exit()
    time.sleep(0.001)
print(int((time.monotonic() - started) * 1e6))
PY
}
close_prefs()
{
    local prefs
    prefs=$(e2e_prefs_window)
    # Closed once its opening has ended: the placement pass a moment after the command shows it.
    e2e_wait_for_window_at_rest "$prefs"
    e2e_close_with_window_manager "$prefs"
    e2e_wait_for '[ -z "$(e2e_prefs_window)" ]' || e2e_fail "the preferences window stayed open"
    [ "$(paint_time 0)" -ge 0 ] || e2e_fail "the window's picture stayed"
}
# open_with PATH: "tray" or "keys"; answers the microseconds to the painted window.
open_with()
{
    local icon note line="" x y width height
    if [ "$1" = tray ]; then
        icon=$(e2e_wait_for_window '^Mirvo$')
        e2e_open_popup xdotool mousemove --window "$icon" 11 11 click 1
        e2e_wait_for "line=\$(e2e_launch_log | grep -F -- 'menu $E2E_POPUP row \"Settings…\" at ' | tail -n 1); [ -n \"\$line\" ]" ||
            e2e_fail "the tray menu logged no \"Settings…\""
        read -r x y width height <<<"${line##* at }"
        xdotool mousemove --window "$E2E_POPUP" $((x + width / 2)) $((y + height / 2))
        paint_time 1 click
    else
        note=$(e2e_note_window_titled note)
        e2e_give_keyboard "$note"
        paint_time 1 Control_L comma
    fi
}
start_run()
{
    seed
    : >"$E2E_ROOT/mirvo.log"
    e2e_start_mirvo
    e2e_wait_for_note_windows 1 || e2e_fail "the note did not open"
    e2e_wait_for_log "application became active"
    e2e_wait_until_files_settle
}

declare -A first again
for path in tray keys; do
    first[$path]=""
    again[$path]=""
done
for run in $(seq "$runs"); do
    start_run
    # Alternate which path makes the window.
    if [ $((run % 2)) -eq 1 ]; then order="tray keys"; else order="keys tray"; fi
    made=0
    for path in $order; do
        figure=$(open_with "$path")
        [ "$figure" -ge 0 ] || e2e_fail "the window was not painted from $path"
        if [ "$made" -eq 0 ]; then first[$path]+="$figure "; made=1; else again[$path]+="$figure "; fi
        close_prefs
    done
    for path in tray keys; do
        figure=$(open_with "$path")
        [ "$figure" -ge 0 ] || e2e_fail "the window was not painted from $path"
        again[$path]+="$figure "
        close_prefs
    done
    e2e_stop_mirvo TERM
done

median() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR]=$1} END {print (NR ? v[int((NR + 1) / 2)] : "-")}'; }
ms() { awk -v us="$1" 'BEGIN {if (us == "-") print "-"; else printf "%.0f", us / 1000}'; }
spread() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR]=$1} END {if (NR) printf "%.0f–%.0f", v[1] / 1000, v[NR] / 1000}'; }
echo "preferences window, command to painted window, ${runs} runs (ms):"
for path in tray keys; do
    name=$([ "$path" = tray ] && echo "tray Settings…" || echo "Ctrl+,        ")
    echo "  $name first (window made): median $(ms "$(median <<<"${first[$path]}")"), $(spread <<<"${first[$path]}")"
    echo "  $name again:               median $(ms "$(median <<<"${again[$path]}")"), $(spread <<<"${again[$path]}")"
done
