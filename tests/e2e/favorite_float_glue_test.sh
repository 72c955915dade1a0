#!/usr/bin/env bash
# The popover header's "Favorite" quick action makes the note a favourite in notes.json (the
# popover stays open). The panel's "Float on Top" and then "Glue to Desktop", each followed by
# Escape (the toggles leave the panel open; the glue waits for its close), store the note glued
# and no longer floating.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

flag() { jq -r --arg f "$1" '.notes[0][$f] // false' "$(e2e_notes_file)"; }

e2e_start_with_new_note
xdotool type --delay 40 "catalogue"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)" 2>/dev/null)" = catalogue ]' ||
    e2e_fail "the typed text was not saved"

e2e_open_note_panel "$note" 60 300
e2e_click_open_panel_button Favorite
e2e_wait_for '[ "$(flag isPinned)" = true ]' || e2e_fail "Favorite left isPinned $(flag isPinned)"
e2e_close_open_panel

e2e_click_note_panel_button "$note" 60 300 "Float on Top"
e2e_wait_for '[ "$(flag isFloating)" = true ]' || e2e_fail "Float on Top did not store isFloating"
e2e_close_open_panel
e2e_click_note_panel_button "$note" 60 300 "Glue to Desktop"
e2e_close_open_panel
e2e_wait_for '[ "$(flag isGluedToDesktop)" = true ] && [ "$(flag isFloating)" = false ]' ||
    e2e_fail "Glue to Desktop stored glued $(flag isGluedToDesktop), floating $(flag isFloating)"

e2e_stop_mirvo TERM
