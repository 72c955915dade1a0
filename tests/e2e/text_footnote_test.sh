#!/usr/bin/env bash
# "Paris" typed into a new note, selected and given a footnote with "Add Footnote" from the
# text's right-click menu: notes.json holds one footnote, and after SIGTERM and a new launch the
# note still holds it and draws its marker after the word.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

first_line() { e2e_first_text_line "$note"; }
footnote_count() { jq '.notes[0].inlineFootnotes // [] | length' "$(e2e_notes_file)"; }

e2e_start_with_new_note
xdotool type --delay 40 "Paris"
e2e_wait_for '[ "$(first_line | cut -d" " -f1)" -ge 0 ]' || e2e_fail "the text is not drawn"
read -r top bottom text_right <<<"$(first_line)"
middle=$(((top + bottom) / 2))

# With the word selected, the right click opens the selection's menu: "Open in New Note", then
# "Add Tally", "Add Rating" and "Add Footnote".
xdotool key --clearmodifiers ctrl+a
e2e_open_popup xdotool mousemove --window "$note" 30 "$middle" click 3
xdotool key --delay 120 Down Down Down Down Return
e2e_wait_for '[ "$(footnote_count)" = 1 ]' || e2e_fail "no footnote stored: $(footnote_count)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(footnote_count)" = 1 ] || e2e_fail "after quit the footnotes are $(footnote_count)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for "[ \"\$(first_line | cut -d' ' -f3)\" -gt $((text_right + 10)) ]" ||
    e2e_fail "the relaunched note shows no marker after the text: $(first_line), text ended at $text_right"
[ "$(footnote_count)" = 1 ] || e2e_fail "after the relaunch the footnotes are $(footnote_count)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
