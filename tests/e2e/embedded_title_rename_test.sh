#!/usr/bin/env bash
# A note that shows its title inside its text is renamed in place: a double click on the title
# selects it, typing replaces it, Return keeps it and hands the keyboard to the text. A second
# rename typed over and undone with Escape leaves the kept title as it was.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
# New notes show their title (the note joins notesWithVisibleTitles).
echo '{"hasShownWelcomeNote": true, "defaultShowTitle": true}' >"$(e2e_data_folder)/preferences.json"

e2e_start_with_new_note
e2e_wait_for '[ "$(e2e_note_count)" -eq 1 ]' || e2e_fail "the new note was not saved"
id=$(jq -r '.notes[0].id' "$(e2e_notes_file)")
e2e_wait_for "jq -e --arg id '$id' '.notesWithVisibleTitles | index(\$id) != null' '$(e2e_data_folder)/preferences.json'" ||
    e2e_fail "the new note does not show its title"

width=$(e2e_window_geometry "$note" | cut -d" " -f3)
# The title stands centred in the strip at the top of the text.
title_x=$((width / 2))
title_y=26
rename()
{
    local editing
    editing=$(e2e_launch_log_count "title took the keyboard")
    xdotool mousemove --window "$note" "$title_x" "$title_y"
    xdotool click --repeat 2 --delay 80 1
    e2e_wait_for_log_after "$editing" "title took the keyboard"
}

title() { jq -r ".notes[0].title" "$(e2e_notes_file)"; }
rename
xdotool type --delay 40 "Groceries"
xdotool key Return
# The keyboard goes to the text once the title is kept.
e2e_wait_for '[ "$(title)" = Groceries ]' ||
    e2e_fail "the title was not kept: $(jq -c '.notes[0] | {title, text}' "$(e2e_notes_file)")"
xdotool type --delay 40 "milk"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = milk ]' ||
    e2e_fail "the text typed after Return did not reach the note: $(jq -c '.notes[0] | {title, text}' "$(e2e_notes_file)")"

# What is typed is written as it is typed, and Escape writes the kept title back.
rename
xdotool type --delay 40 "X"
e2e_wait_for '[ "$(title)" = X ]' || e2e_fail "the second rename did not reach the title: $(title)"
xdotool key Escape
e2e_wait_for '[ "$(title)" = Groceries ]' || e2e_fail "Escape left the title at $(title)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(jq -r ".notes[0].title" "$(e2e_notes_file)")" = Groceries ] ||
    e2e_fail "Escape did not restore the title: $(jq -c '.notes[0] | {title, text}' "$(e2e_notes_file)")"
[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = milk ] ||
    e2e_fail "the text changed: $(jq -c '.notes[0] | {title, text}' "$(e2e_notes_file)")"
echo "PASS"
