#!/usr/bin/env bash
# Three open notes stacked with the global shortcut stand in one pile 28 points from the left,
# the most recently viewed lowest. Ctrl+W on that front note fades it out: notes.json has it
# closed, the other two close ranks at the front, and the stacks file, written at quit, keeps it
# as a closed member of the pile.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

one=2C3D4E5F-0000-4000-8000-000000000001
two=2C3D4E5F-0000-4000-8000-000000000002
three=2C3D4E5F-0000-4000-8000-000000000003
mkdir -p "$(e2e_data_folder)"
jq -n --arg one "$one" --arg two "$two" --arg three "$three" '{formatVersion: 3, notes: [
    {id: $one, text: "one", color: "yellow", frame: [[100, 100], [300, 300]], isOpen: true,
     lastViewedAt: 700000003},
    {id: $two, text: "two", color: "blue", frame: [[450, 150], [300, 300]], isOpen: true,
     lastViewedAt: 700000002},
    {id: $three, text: "three", color: "green", frame: [[800, 200], [300, 300]], isOpen: true,
     lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 3 open"
e2e_wait_for_note_windows 3
window_one=$(e2e_windows_named '^Mirvo note: one')
window_two=$(e2e_windows_named '^Mirvo note: two')
window_three=$(e2e_windows_named '^Mirvo note: three')
[ -n "$window_one" ] && [ -n "$window_two" ] && [ -n "$window_three" ] ||
    e2e_fail "no windows titled one, two and three: $(e2e_note_windows)"
for window in "$window_one" "$window_two" "$window_three"; do e2e_wait_for_window_at_rest "$window"; done

# "x y" of the windows named, in the order named (y grows down here).
origins() { for w in "$@"; do e2e_window_geometry "$w" | cut -d' ' -f1-2; done | paste -sd ','; }
# Every window at x 28, each one named after the first higher than the one before.
piled() {
    local x y last=""
    for w in "$@"; do
        read -r x y _ <<<"$(e2e_window_geometry "$w")"
        [ "$x" -eq 28 ] || return 1
        [ -z "$last" ] || [ "$y" -lt "$last" ] || return 1
        last=$y
    done
}

e2e_press ctrl+alt+s
E2E_TIMEOUT=3 e2e_wait_for 'piled "$window_one" "$window_two" "$window_three"' ||
    e2e_fail "not piled: $(origins "$window_one" "$window_two" "$window_three")"
for window in "$window_one" "$window_two" "$window_three"; do e2e_wait_for_window_at_rest "$window"; done
front=$(origins "$window_one")

e2e_focus_note_text "$window_one"
e2e_press ctrl+w
e2e_wait_for_note_windows 2 || e2e_fail "Ctrl+W left the front note on screen"
is_open() { jq -r --arg id "$1" '.notes[] | select(.id == $id) | .isOpen' "$(e2e_notes_file)"; }
e2e_wait_for '[ "$(is_open "$one")" = false ]' || e2e_fail "notes.json still has the note open"
[ "$(is_open "$two")" = true ] && [ "$(is_open "$three")" = true ] ||
    e2e_fail "the other notes were closed too"
e2e_wait_for '[ "$(origins "$window_two")" = "$front" ] && piled "$window_two" "$window_three"' ||
    e2e_fail "the pile did not close ranks at $front: $(origins "$window_two" "$window_three")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
stacks_file="$(e2e_data_folder)/stacks.json"
[ "$(jq -c --arg one "$one" '[.stacks[] | select(.orderedNoteIDs | index($one)) | .closedMemberIDs]' \
    "$stacks_file")" = "[[\"$one\"]]" ] || e2e_fail "not a closed member: $(cat "$stacks_file")"
echo "PASS"
