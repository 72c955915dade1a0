#!/usr/bin/env bash
# The insert catalogue at the end of the note panel's "Insert" menu: "Favorite" makes the note a
# favourite in notes.json. The panel's "Float on Top" and then "Glue to Desktop" store the note
# glued and no longer floating.
#
# Up in a menu with no row active goes to its last enabled row. Eleven rows ask first or go
# into the text below the catalogue; with no stacks, library, preferences window, locking,
# phone or exports, the twelfth from the bottom is "File to Folder", then "Note Info" and
# "Favorite".
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

flag() { jq -r --arg f "$1" '.notes[0][$f] // false' "$(e2e_notes_file)"; }

e2e_start_with_new_note
xdotool type --delay 40 "catalogue"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)" 2>/dev/null)" = catalogue ]' ||
    e2e_fail "the typed text was not saved"

e2e_open_note_panel "$note" 60 300
e2e_open_popup e2e_click_open_panel_button 4
xdotool key --delay 120 $(printf 'Up %.0s' $(seq 14)) Return
e2e_wait_for '[ "$(flag isPinned)" = true ]' || e2e_fail "Insert > Favorite left isPinned $(flag isPinned)"

# 14 "Float on Top", 13 "Glue to Desktop", counted from the panel's bottom.
e2e_click_note_panel_button "$note" 60 300 14
e2e_wait_for '[ "$(flag isFloating)" = true ]' || e2e_fail "Float on Top did not store isFloating"
e2e_click_note_panel_button "$note" 60 300 13
e2e_wait_for '[ "$(flag isGluedToDesktop)" = true ] && [ "$(flag isFloating)" = false ]' ||
    e2e_fail "Glue to Desktop stored glued $(flag isGluedToDesktop), floating $(flag isFloating)"

e2e_stop_mirvo TERM
