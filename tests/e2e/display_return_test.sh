#!/usr/bin/env bash
# Three notes on the right of two monitors. Unplugging the right one puts them in a cascade on
# the left one, 24, 52 and 80 points in from its top-left corner, while notes.json keeps their
# frames; plugging it back puts them where they were.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
command -v xrandr >/dev/null || e2e_fail "xrandr is not installed (scripts/install-deps.sh)"
E2E_XVFB_SCREEN=2880x900x24 e2e_setup "$1"
xrandr --setmonitor L 1440/381x900/238+0+0 screen
xrandr --setmonitor R 1440/381x900/238+1440+0 none
xdotool mousemove 10 10

mkdir -p "$(e2e_data_folder)"
saved='[[[1600,200],[300,300]],[[1900,300],[300,300]],[[2200,400],[300,300]]]'
jq -n --argjson frames "$saved" '{formatVersion: 3, notes: [range(3) as $i | {
        id: "0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E1\($i)", text: "Note \($i)", color: "yellow",
        frame: $frames[$i], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_note_windows 3 || e2e_fail "the three notes did not open"
saved_frames() { jq -c '[.notes[].frame]' "$(e2e_notes_file)"; }
# Where the windows stand on the X screen (y down), left to right.
positions() {
    local window
    for window in $(e2e_note_windows); do
        e2e_window_geometry "$window" | cut -d' ' -f1,2
    done | sort -n | paste -sd' '
}
on_right="1600 400 1900 300 2200 200"
e2e_wait_for '[ "$(positions)" = "$on_right" ]' ||
    e2e_fail "the notes did not open on the right monitor: $(positions)"

xrandr --delmonitor R
cascade="24 24 52 52 80 80"
e2e_wait_for '[ "$(positions)" = "$cascade" ]' ||
    e2e_fail "the notes are not in a cascade on the left monitor: $(positions)"
e2e_wait_until_files_settle
[ "$(saved_frames)" = "$saved" ] || e2e_fail "the moves off the monitor were saved: $(saved_frames)"

xrandr --setmonitor R 1440/381x900/238+1440+0 none
e2e_wait_for '[ "$(positions)" = "$on_right" ]' ||
    e2e_fail "the notes did not go back to the right monitor: $(positions)"

e2e_stop_mirvo TERM
[ "$(saved_frames)" = "$saved" ] || e2e_fail "the saved frames changed: $(saved_frames)"
echo "PASS"
