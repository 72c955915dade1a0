#!/usr/bin/env bash
# A note on the right of two monitors; the right one is unplugged. Moves within two seconds of
# the change are the system's doing and leave the saved frame alone; a move three seconds later
# is the user's and is saved.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
command -v xrandr >/dev/null || e2e_fail "xrandr is not installed (scripts/install-deps.sh)"
E2E_XVFB_SCREEN=2880x900x24 e2e_setup "$1"
xrandr --setmonitor L 1440/381x900/238+0+0 screen
xrandr --setmonitor R 1440/381x900/238+1440+0 none

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E13", text: "Right",
        color: "yellow", frame: [[1800, 200], [300, 330]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
window=$(e2e_wait_for_window '^Mirvo note: ')
saved_frame() { jq -c '.notes[0].frame' "$(e2e_notes_file)"; }
e2e_wait_for '[ "$(saved_frame)" = "[[1800,200],[300,330]]" ]' ||
    e2e_fail "the note did not open at its frame: $(saved_frame)"

xrandr --delmonitor R
e2e_wait_for_log "displays changed: 1 connected"
changed_us=$(e2e_now_us)
xdotool windowmove "$window" 200 300
# The program says so when it leaves a move unrecorded: only then does the saved frame tell.
e2e_wait_for_log "frame at 200, " ||
    e2e_fail "the move right after the unplug was not left unrecorded: $(saved_frame)"
[ "$(saved_frame)" = "[[1800,200],[300,330]]" ] ||
    e2e_fail "a move right after the unplug was saved: $(saved_frame)"

# The next move, three seconds after the program saw the change, is the user's.
wait_us=$((changed_us + 3000000 - $(e2e_now_us)))
[ "$wait_us" -le 0 ] || sleep "$((wait_us / 1000000)).$(printf '%06d' $((wait_us % 1000000)))"
xdotool windowmove "$window" 250 300
e2e_wait_for '[ "$(saved_frame)" != "[[1800,200],[300,330]]" ]' ||
    e2e_fail "a move three seconds after the unplug was not saved"
[ "$(jq -c '.notes[0].frame[0][0]' "$(e2e_notes_file)")" = 250 ] ||
    e2e_fail "the saved frame is not the moved one: $(saved_frame)"

e2e_stop_mirvo TERM
echo "PASS"
