#!/usr/bin/env bash
# A tally added from the insert grid of the note's popover, opened by a right click on the text,
# and counted up with three clicks on its plus button is stored as the note's one inline tally with count 3, and shows again after SIGTERM
# and a new launch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

first_line() { e2e_first_text_line "$note"; }
tally_json() { jq -c '[.notes[0].inlineTallies // [] | .[] | .count]' "$(e2e_notes_file)"; }

e2e_start_with_new_note
xdotool type --delay 40 "Push-ups "
e2e_wait_for '[ "$(first_line | cut -d" " -f1)" -ge 0 ]' || e2e_fail "the text is not drawn"
read -r top bottom text_right <<<"$(first_line)"
middle=$(((top + bottom) / 2))

# A right click on the word opens the note's popover; "Tally" is on the last page of its insert
# grid.
e2e_open_note_panel "$note" 30 "$middle"
e2e_turn_insert_page "Previous insert options"
e2e_click_open_panel_button "Tally"
e2e_wait_for "[ \"\$(tally_json)\" = '[0]' ]" || e2e_fail "no tally stored: $(tally_json)"
e2e_wait_for "[ \"\$(first_line | cut -d' ' -f3)\" -gt $((text_right + 30)) ]" ||
    e2e_fail "no tally drawn after the text: $(first_line), text ended at $text_right"
read -r _ _ tally_right <<<"$(first_line)"

# The plus sign is the capsule's last ink (or the caret just after it): 3 points to its left
# lies inside the plus button.
# Between two presses on the plus, one on the word: the pointer moves away, so Qt takes the next
# press as a click of its own rather than the second of a double click.
for count in 1 2 3; do
    [ "$count" = 1 ] || xdotool mousemove --window "$note" 30 "$middle" click 1
    xdotool mousemove --window "$note" $((tally_right - 3)) "$middle" click 1
    e2e_wait_for "[ \"\$(tally_json)\" = '[$count]' ]" || e2e_fail "click $count stored $(tally_json)"
done

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(tally_json)" = '[3]' ] || e2e_fail "after quit the tallies are $(tally_json)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for "[ \"\$(first_line | cut -d' ' -f3)\" -gt $((text_right + 30)) ]" ||
    e2e_fail "the relaunched note shows no tally after its text: $(first_line)"
[ "$(tally_json)" = '[3]' ] || e2e_fail "after the relaunch the tallies are $(tally_json)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
