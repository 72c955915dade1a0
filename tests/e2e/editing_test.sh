#!/usr/bin/env bash
# A note typed into and formatted with the keyboard keeps its text and its bold run through
# quit and relaunch: read back from the data folder through the program's own rich-text reader.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
STORED_NOTE_READER="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$STORED_NOTE_READER" ] || e2e_fail "no $STORED_NOTE_READER"

# Prints one "E2E-NOTE text=... rich=... bold=..." line per stored note.
stored_notes()
{
    MIRVO_E2E_DATA_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
        "$STORED_NOTE_READER" --gtest_filter='StoredNoteReader.*' | grep '^E2E-NOTE' || true
}

stored_notes_match() { stored_notes | grep -qxF -- "$1"; }

# Clicks into the note's text and waits until the window has the keyboard.
focus_note_text()
{
    xdotool mousemove --window "$1" 120 160 click 1
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $1 ]" || e2e_fail "the note did not take the keyboard"
}

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_press ctrl+alt+n
note=$(e2e_wait_for_window '^Mirvo note: ')
focus_note_text "$note"

xdotool type --delay 40 "Hello world"
xdotool key --delay 40 shift+Left shift+Left shift+Left shift+Left shift+Left ctrl+b
e2e_wait_until stored_notes_match "E2E-NOTE text=Hello world rich=Hello world bold=6+5" ||
    e2e_fail "the typed note was not saved with its bold run: $(stored_notes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
stored_notes_match "E2E-NOTE text=Hello world rich=Hello world bold=6+5" ||
    e2e_fail "after quit: $(stored_notes)"

# The relaunched note shows the stored text: typing at its end keeps the bold run before it.
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
focus_note_text "$note"
xdotool key ctrl+End
xdotool type --delay 40 "!"
e2e_wait_until stored_notes_match "E2E-NOTE text=Hello world! rich=Hello world! bold=6+6" ||
    e2e_fail "the relaunched note lost its text or formatting: $(stored_notes)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
