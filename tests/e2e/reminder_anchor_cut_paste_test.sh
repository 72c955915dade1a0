#!/usr/bin/env bash
# A phrase that carries a reminder is cut with Ctrl+X and pasted back lower in its note: no
# question asks about deleting the reminder, and the pasted words carry it, after a relaunch too.
# Cut again and pasted into another note, the reminder goes with them. After a relaunch the
# second note still holds the reminder and its anchor over the pasted words.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

anchor=5C1D2E3F-4A5B-4C6D-8E7F-9A0B1C2D3E4F
reminder=6D2E3F4A-5B6C-4D7E-9F8A-0B1C2D3E4F5A
first=1A2B3C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D
second=2B3C4D5E-6F7A-4B8C-9DAE-1F2A3B4C5D6E
# Dates count seconds from 2001-01-01 00:00 UTC; due in a day.
due=$(($(date +%s) - 978307200 + 86400))
mkdir -p "$(e2e_data_folder)"
jq -n --argjson due "$due" --arg anchor "$anchor" --arg reminder "$reminder" \
    --arg first "$first" --arg second "$second" '{formatVersion: 3, notes: [
    {id: $first, title: "Errands", text: "Call mom\nBuy bread", color: "yellow",
     frame: [[100, 100], [330, 300]], isOpen: true,
     textReminderAnchorPositions: [{anchorID: $anchor, location: 0, length: 8}],
     reminders: [{id: $reminder, nextFireDate: $due, isEnabled: true, sound: "none",
                  lastAudibleSound: "drop", anchor: {textRange: {anchorID: $anchor}},
                  anchorTextPreview: "Call mom"}]},
    {id: $second, title: "Later", text: "Later", color: "blue",
     frame: [[600, 100], [330, 300]], isOpen: true}]}' >"$(e2e_notes_file)"

# Where the note of that id holds the anchor and whether it has the reminder, as one line.
state() {
    jq -r --arg id "$1" --arg anchor "$anchor" --arg reminder "$reminder" '.notes[]
        | select(.id == $id)
        | "\(.text)|\([.textReminderAnchorPositions[]? | select(.anchorID == $anchor)
                       | "\(.location)+\(.length)"] | join(","))|\([.reminders[]?
                       | select(.id == $reminder)] | length)"' "$(e2e_notes_file)" 2>/dev/null || true
}
asked() { xdotool search --onlyvisible --name '^Delete Reminder\?$' 2>/dev/null | head -n 1; }

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
errands=$(e2e_wait_for_window '^Mirvo note: Errands')
later=$(e2e_wait_for_window '^Mirvo note: Later')
e2e_wait_for_window_at_rest "$errands"
e2e_focus_note_text "$errands"

# "Call mom" selected from the start of the text and cut.
e2e_press ctrl+Home
e2e_press shift+End
e2e_press ctrl+x
e2e_wait_for '[ "$(state $first)" = "
Buy bread||1" ]' || e2e_fail "the cut did not reach the file: $(state $first)"
[ -z "$(asked)" ] || e2e_fail "the cut asked about deleting the reminder"

# Pasted on a line of its own under "Buy bread": the words carry the reminder again.
e2e_press ctrl+End Return ctrl+v
e2e_wait_for '[ "$(state $first)" = "
Buy bread
Call mom|11+8|1" ]' || e2e_fail "the paste did not bring the anchor back: $(state $first)"
[ -z "$(asked)" ] || e2e_fail "a question was asked about a reminder pasted back"

# The note as stored keeps it through a relaunch.
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
errands=$(e2e_wait_for_window '^Mirvo note: Errands')
later=$(e2e_wait_for_window '^Mirvo note: Later')
[ "$(state $first)" = "
Buy bread
Call mom|11+8|1" ] || e2e_fail "the pasted reminder did not survive the relaunch: $(state $first)"
e2e_wait_for_window_at_rest "$errands"
e2e_focus_note_text "$errands"

# Cut again and pasted at the end of the other note: the reminder moves with its words.
e2e_press ctrl+End shift+Home ctrl+x
e2e_wait_for '[ "$(state $first)" = "
Buy bread
||1" ]' || e2e_fail "the second cut did not reach the file: $(state $first)"
e2e_focus_note_text "$later"
e2e_press ctrl+End Return ctrl+v
e2e_wait_for '[ "$(state $second)" = "Later
Call mom|6+8|1" ]' || e2e_fail "the other note did not take the reminder: $(state $second)"
e2e_wait_for '[ "$(state $first)" = "
Buy bread
||0" ]' || e2e_fail "the first note kept the reminder: $(state $first)"
[ -z "$(asked)" ] || e2e_fail "a question was asked about a reminder pasted into another note"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_window '^Mirvo note: Later' >/dev/null
[ "$(state $second)" = "Later
Call mom|6+8|1" ] || e2e_fail "after the relaunch: $(state $second)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
