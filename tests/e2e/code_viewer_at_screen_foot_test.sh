#!/usr/bin/env bash
# A note at the foot of the screen opens its floating block's viewer beside it, pushed up onto
# the screen: the whole window, openbox's frame included, stays on it, so the viewer's footer
# is not cut off below the screen's edge.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "3F6B2C1D-8E4A-4B7C-9D2E-5A1B3C4D5E61", text: "Code",
        color: "yellow", frame: [[100, 10], [520, 400]], isOpen: true,
        floatingCodeBlocks: [{id: "3F6B2C1D-8E4A-4B7C-9D2E-5A1B3C4D5E62", language: "Python",
            code: "x = 1", x: 40, y: 80, width: 320, height: 200}]}]}' >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"
xdotool mousemove --window "$note" 200 190 click --repeat 2 --delay 80 1
editor=$(e2e_wait_for_window '^Python$')

read -r _ screen_height < <(xdotool getdisplaygeometry)
# The window openbox stacks for the viewer, once it has framed it.
viewer_frame() { local frame; frame=$(e2e_frame_of "$editor") && [ "$frame" != "$editor" ] && echo "$frame"; }
frame_bottom() { local y h; read -r _ y _ h <<<"$(e2e_window_geometry "$(viewer_frame)")" && echo $((y + h)); }
e2e_wait_for 'viewer_frame' || e2e_fail "openbox did not frame the viewer"
e2e_wait_for '[ "$(frame_bottom)" -le "$screen_height" ]' ||
    e2e_fail "the viewer's frame ends at $(frame_bottom), below the screen's $screen_height"
e2e_wait_for_window_at_rest "$(viewer_frame)"
[ "$(frame_bottom)" -le "$screen_height" ] ||
    e2e_fail "at rest the viewer's frame ends at $(frame_bottom), below the screen's $screen_height"
[ "$(frame_bottom)" -ge $((screen_height - 30)) ] ||
    e2e_fail "the viewer's frame ends at $(frame_bottom), not at the screen's foot"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
