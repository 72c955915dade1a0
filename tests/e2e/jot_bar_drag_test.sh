#!/usr/bin/env bash
# The jot bar moved by a drag under openbox: a press on its background left of the input,
# dragged 120 right and 70 down, moves the bar as far; hidden with Escape and opened again
# with Ctrl+J, it comes back where it was dropped.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

jq -n '{formatVersion: 3, notes: [
        {id: "5A0E2C41-7A3D-4F19-9E62-1C8D4A7B3F61", text: "Alpha", color: "yellow",
         frame: [[80, 80], [300, 220]], isOpen: true, lastViewedAt: 700000002}]}' \
    >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
alpha=$(e2e_wait_for_window '^Mirvo note: Alpha$')
e2e_wait_for_window_at_rest "$alpha"

bar_shown() { [ -n "$(e2e_windows_named '^Mirvo Jot Bar$')" ]; }
bar_position() { xdotool getwindowgeometry "$bar" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'; }
bar_at() { [ "$(bar_position)" = "$1 $2" ]; }

e2e_give_keyboard "$alpha"
e2e_press ctrl+j
bar=$(e2e_wait_for_window '^Mirvo Jot Bar$') || e2e_fail "Ctrl+J opened no jot bar"
e2e_wait_for_keyboard "$bar"
read -r x y <<<"$(bar_position)"

xdotool mousemove $((x + 44)) $((y + 50))
xdotool mousedown 1
xdotool mousemove $((x + 104)) $((y + 85))
xdotool mousemove $((x + 164)) $((y + 120))
xdotool mouseup 1
e2e_wait_for "bar_at $((x + 120)) $((y + 70))" ||
    e2e_fail "the dragged bar is at $(bar_position), not $((x + 120)) $((y + 70))"

e2e_press Escape
e2e_wait_for '! bar_shown' || e2e_fail "Escape did not hide the bar"
e2e_give_keyboard "$alpha"
e2e_press ctrl+j
e2e_wait_for bar_shown || e2e_fail "Ctrl+J did not open the bar again"
e2e_wait_for "bar_at $((x + 120)) $((y + 70))" ||
    e2e_fail "the bar opened at $(bar_position), not where it was dropped"
e2e_stop_mirvo TERM
echo "PASS"
