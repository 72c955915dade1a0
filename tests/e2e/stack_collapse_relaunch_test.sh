#!/usr/bin/env bash
# Two open notes stacked with the global shortcut and folded into the stack's bubble with Ctrl+M
# come back folded after a quit and a relaunch: the Spring is restored with the stack as its one
# member, neither note opens as a window of its own, resting on the Spring's pill shows the one
# stack bubble, and stacks.json still holds the stack as it was, collapsed, its notes in order.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
neutral_spot() { xdotool mousemove 720 450; }
neutral_spot

# The fan bubble would head the Spring's column; the column here is the stack's alone.
jq -n '{hasShownWelcomeNote: true, alwaysShowFanBubble: false, springEnabled: true,
        springShowOnMouseover: false, springAutoHideSeconds: 0}' >"$(e2e_data_folder)/preferences.json"
one=3D4E5F60-0000-4000-8000-000000000011
two=3D4E5F60-0000-4000-8000-000000000012
jq -n --arg one "$one" --arg two "$two" '{formatVersion: 3, notes: [
    {id: $one, text: "one", color: "yellow", frame: [[300, 200], [300, 300]], isOpen: true,
     lastViewedAt: 700000002},
    {id: $two, text: "two", color: "blue", frame: [[700, 250], [300, 300]], isOpen: true,
     lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"
window_one=$(e2e_note_window_titled one)
window_two=$(e2e_note_window_titled two)
[ -n "$window_one" ] && [ -n "$window_two" ] || e2e_fail "no windows titled one and two"
for window in "$window_one" "$window_two"; do e2e_wait_for_window_at_rest "$window"; done

same_left() {
    [ "$(e2e_window_geometry "$window_one" | cut -d' ' -f1)" = "$(e2e_window_geometry "$window_two" | cut -d' ' -f1)" ]
}
e2e_press ctrl+alt+s
e2e_wait_for same_left || e2e_fail "not stacked: $(e2e_window_geometry "$window_one"), $(e2e_window_geometry "$window_two")"
for window in "$window_one" "$window_two"; do e2e_wait_for_window_at_rest "$window"; done
e2e_focus_note_text "$window_one"
e2e_press ctrl+m
e2e_wait_for '! e2e_window_shown "$window_one" && ! e2e_window_shown "$window_two"' ||
    e2e_fail "Ctrl+M left a member shown"
neutral_spot

# The stack as the file keeps it: its id, name, notes in order and that it is collapsed.
collapsed_stack() {
    jq -ce --arg one "$one" --arg two "$two" '
        [.stacks[] | select((.orderedNoteIDs | map(ascii_upcase)) == [$one, $two])
                   | select(.isCollapsed == true) | {id, name, orderedNoteIDs}]
        | select(length == 1) | .[0]' "$(e2e_stacks_file)"
}
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
saved=$(collapsed_stack) || e2e_fail "stacks.json after the collapse: $(e2e_stacks)"
stack_id=$(jq -r '.id' <<<"$saved")
spring_holds_stack() {
    jq -e --arg id "$stack_id" '[.spring.members[]? | select(.stackID == $id)] | length == 1' \
        "$(e2e_stacks_file)" >/dev/null
}
spring_holds_stack || e2e_fail "the Spring does not list the stack: $(e2e_stacks)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_log "Spring restored: 1 members, 0 pinned"
# The launch opens both notes before the stacks come back; the collapse puts them away again.
e2e_wait_for '[ -z "$(e2e_note_windows)" ]' ||
    e2e_fail "notes stand as windows after the relaunch: $(e2e_note_windows | wc -l)"
e2e_reveal_spring
stack_bubbles() { e2e_windows_named '^Mirvo stack bubble$'; }
e2e_wait_for '[ "$(stack_bubbles | wc -l)" -eq 1 ]' ||
    e2e_fail "the revealed Spring shows $(stack_bubbles | wc -l) stack bubbles, not one"
[ -z "$(e2e_note_windows)" ] || e2e_fail "a note came up as a window of its own"
[ -z "$(e2e_note_bubbles)" ] || e2e_fail "a note came back as a bubble of its own"
neutral_spot

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the second SIGTERM"
[ "$(collapsed_stack)" = "$saved" ] || e2e_fail "stacks.json after the relaunch: $(e2e_stacks)"
spring_holds_stack || e2e_fail "the Spring lost the stack after the relaunch: $(e2e_stacks)"
echo "PASS"
