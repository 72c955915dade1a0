#!/usr/bin/env bash
# Checklist lines with a blank line between two of them, selected and opened with "Open in New
# Note" from the text's right-click menu, become a second note in checklist mode (typing list rows
# leaves the first note's own mode alone).
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_with_new_note

# "[] " starts a checklist row; Return continues the list, Return on an empty row ends it.
xdotool type --delay 40 "[] milk"
xdotool key --delay 60 Return
xdotool type --delay 40 "eggs"
xdotool key --delay 60 Return Return Return
xdotool type --delay 40 "[] bread"

# Prints "CHECKLIST TEXT" for each stored note, its line breaks as "\n", no-break spaces as spaces.
stored_lists()
{
    jq -r '.notes[] | "\(.isChecklist // false) \(.text | gsub("\n"; "\\n") | gsub("\u00a0"; " "))"' \
        "$(e2e_notes_file)" 2>/dev/null || true
}
source_text='◯ milk\n◯ eggs\n\n◯ bread'
e2e_wait_until eval "stored_lists | grep -qxF -- 'false $source_text'" ||
    e2e_fail "the checklist was not saved as typed: $(stored_lists)"

# Select everything, right-click on the text (below the title strip) and take the menu's first
# item.
xdotool key --clearmodifiers ctrl+a
e2e_open_popup xdotool mousemove --window "$note" 80 80 click 3
xdotool key Down Return
e2e_wait_for_note_count 2 || e2e_fail "no new note: $(stored_lists)"
e2e_wait_until eval "stored_lists | grep -qxF -- 'true $source_text'" ||
    e2e_fail "the new note is not the checklist: $(stored_lists)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
