#!/usr/bin/env bash
# What a drop onto a note keeps. With a stacks file from a newer version, dropping A onto B
# makes a stack that the file cannot take: an alert says so at once and the file stays as it
# was. With no stacks file, a quit that comes while A still flies into the pile saves A where it
# is going, in notes.json and in stacks.json alike.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

a=6E3F9B21-4C5D-4A7E-9FAB-1C2D3E4F5061
b=6E3F9B21-4C5D-4A7E-9FAB-1C2D3E4F5062
mkdir -p "$(e2e_data_folder)"
jq -n --arg a "$a" --arg b "$b" '{formatVersion: 3, notes: [
        {id: $a, text: "A", color: "yellow", frame: [[100,500],[300,300]], isOpen: true},
        {id: $b, text: "B", color: "blue", frame: [[600,300],[300,300]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
stacks_file="$(e2e_data_folder)/stacks.json"

# Starts the program on the notes and drags A by its top band over B, as a user would; the
# button goes up as the function returns.
launch_and_drop_a_on_b()
{
    e2e_start_mirvo
    e2e_wait_for_log "window manager started: 2 notes, 2 open"
    e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"
    window_a=$(e2e_note_window_titled A)
    window_b=$(e2e_note_window_titled B)
    [ -n "$window_a" ] && [ -n "$window_b" ] || e2e_fail "no windows titled A and B: $(e2e_note_windows)"
    for window in "$window_a" "$window_b"; do e2e_wait_for_window_at_rest "$window"; done
    local ax ay bx by grab_x=150 grab_y=12 step nudge
    read -r ax ay _ <<<"$(e2e_window_geometry "$window_a")"
    read -r bx by _ <<<"$(e2e_window_geometry "$window_b")"
    xdotool mousemove $((ax + grab_x)) $((ay + grab_y)) mousedown 1
    for step in 1 2 3 4 5 6; do
        xdotool mousemove $((ax + grab_x + (bx + 16 - ax) * step / 6)) $((ay + grab_y + (by + 16 - ay) * step / 6))
        sleep 0.04
    done
    for nudge in 1 2 3 4; do
        xdotool mousemove $((bx + 16 + grab_x + nudge)) $((by + 16 + grab_y + nudge))
        sleep 0.03
    done
    sleep 0.3
    xdotool mouseup 1
}

newer='{"schemaVersion":9,"stacks":[],"fromLater":true}'
printf '%s' "$newer" >"$stacks_file"
launch_and_drop_a_on_b
e2e_wait_for_log "alert shown: Stacks can’t be kept"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(cat "$stacks_file")" = "$newer" ] || e2e_fail "the newer file was changed: $(cat "$stacks_file")"

rm "$stacks_file"
# The notes as the first run left them, piled; the second drop starts from there.
jq --arg a "$a" '.notes |= map(if .id == $a then .frame = [[100,500],[300,300]] else . end)' \
    "$(e2e_notes_file)" >"$E2E_ROOT/notes.json" && mv "$E2E_ROOT/notes.json" "$(e2e_notes_file)"
launch_and_drop_a_on_b
# The pile's flight takes 0.45 s.
sleep 0.2
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
frame_in_notes() { jq -c --arg id "$1" '.notes[] | select(.id == $id) | .frame' "$(e2e_notes_file)"; }
frame_in_stacks()
{
    jq -c --arg id "$1" '.stacks[0].presentation.frames as $f
        | [range(0; $f | length; 2) | {($f[.]): $f[. + 1]}] | add | .[$id]' "$stacks_file"
}
for id in "$a" "$b"; do
    [ "$(frame_in_notes "$id")" = "$(frame_in_stacks "$id")" ] ||
        e2e_fail "$id: notes.json $(frame_in_notes "$id"), stacks.json $(frame_in_stacks "$id")"
done
# A stands at B's left edge in the pile, not where the pointer let it go.
[ "$(jq -c '.[0][0]' <<<"$(frame_in_notes "$a")")" = "$(jq -c '.[0][0]' <<<"$(frame_in_notes "$b")")" ] ||
    e2e_fail "A was not saved in the pile: A $(frame_in_notes "$a"), B $(frame_in_notes "$b")"
echo "PASS"
