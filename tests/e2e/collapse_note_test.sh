#!/usr/bin/env bash
# A note collapses to its title band on a double click there and keeps its expanded frame in
# notes.json; it is still collapsed after a relaunch, and a second double click brings it back to
# its stored height, where typing goes on.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

window_height() { e2e_window_geometry "$1" | cut -d" " -f4; }
double_click_band() {
    xdotool mousemove --window "$1" 150 15 click --repeat 2 --delay 80 1
}

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_press ctrl+alt+n
window=$(e2e_wait_for_window '^Mirvo note: ')
xdotool type --delay 30 "Hello"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = Hello ]' ||
    e2e_fail "the typed text was not saved"
expanded=$(jq -c '.notes[0].frame' "$(e2e_notes_file)")
expanded_height=$(window_height "$window")

double_click_band "$window"
e2e_wait_for '[ "$(window_height "$window")" = 37 ]' ||
    e2e_fail "the window is $(window_height "$window") high, not the 37 of its band"
e2e_wait_for '[ "$(jq ".notes[0].isCollapsed" "$(e2e_notes_file)")" = true ]' ||
    e2e_fail "notes.json does not hold the note as collapsed"
[ "$(jq -c '.notes[0].frame' "$(e2e_notes_file)")" = "$expanded" ] ||
    e2e_fail "the stored frame is $(jq -c '.notes[0].frame' "$(e2e_notes_file)"), not $expanded"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
window=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for '[ "$(window_height "$window")" = 37 ]' ||
    e2e_fail "after the relaunch the window is $(window_height "$window") high"

double_click_band "$window"
e2e_wait_for '[ "$(window_height "$window")" = "$expanded_height" ]' ||
    e2e_fail "expanded to $(window_height "$window"), not $expanded_height"
e2e_wait_for '[ "$(jq ".notes[0].isCollapsed" "$(e2e_notes_file)")" = false ]' ||
    e2e_fail "notes.json still holds the note as collapsed"

xdotool mousemove --window "$window" 150 120 click 1
e2e_press ctrl+End
xdotool type --delay 30 " again"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = "Hello again" ]' ||
    e2e_fail "notes.json holds '$(jq -r ".notes[0].text" "$(e2e_notes_file)")'"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the second SIGTERM"
echo "PASS"
