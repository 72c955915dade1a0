#!/usr/bin/env bash
# The popover's "Emoji" button, then "Emoji" in its menu, opens the picker beside the note; the
# thumbs-up found by a search and clicked goes into the note's text at the caret (notes.json holds
# it); the keyboard is back in the note's text with no click (the click on the cell drags
# nothing), and Ctrl+Z there takes it out again.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
# The picker hands the keyboard back to the note, as a desktop lets it.
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "6C2E3D4F-5A6B-4C7D-8E9F-0A1B2C3D4E5F", text: "Hi",
        color: "yellow", frame: [[100, 100], [420, 380]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_wait_for_window_at_rest "$note"
e2e_focus_note_text "$note"
e2e_press ctrl+End

text() { jq -r '.notes[0].text' "$(e2e_notes_file)" 2>/dev/null; }
thumbs_up=$'\U0001F44D'

# "Emoji" is on the first page of the popover's insert grid.
e2e_open_note_panel "$note" 120 300
e2e_open_popup e2e_click_open_panel_button Emoji
e2e_click_menu_row "$E2E_POPUP" Emoji
picker=$(e2e_wait_for_window '^Emoji$')
e2e_wait_for_keyboard "$picker"
xdotool type --delay 60 "thumbs up"
# The search leaves the thumbs-up alone in the first cell, below the title, search and tabs.
focused=$(e2e_launch_log_count "note text took the keyboard")
xdotool mousemove --window "$picker" 27 155 click 1
e2e_wait_for '[ "$(text)" = "Hi$thumbs_up" ]' || e2e_fail "the note's text is '$(text)'"

# The picker stays open for more picks and hands the keyboard back to the note's text, with no
# click: Ctrl+Z there undoes the pick. A click that started a drag of the picker would have left
# the window manager holding the keyboard.
e2e_wait_for_keyboard "$note"
e2e_wait_for_log_after "$focused" "note text took the keyboard"
e2e_press ctrl+z
e2e_wait_for '[ "$(text)" = Hi ]' || e2e_fail "after Ctrl+Z the note's text is '$(text)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
