#!/usr/bin/env bash
# Three notes stacked on the right of two monitors. A click on the middle member's title band
# slides it out beside the pile; a click on its return chip puts it back, the steps even again.
# Unplugging the right monitor brings every member onto the left one, the pile whole; plugging it
# back puts every member at its earlier frame.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup_two_monitors "$1"
e2e_start_window_manager
xdotool mousemove 10 10

a=0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E20
b=0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E21
c=0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E22
stack=5A1C9E2B-7D3F-4B6A-8E0C-1F2D3E4A5B70
mkdir -p "$(e2e_data_folder)"
jq -n --arg a "$a" --arg b "$b" --arg c "$c" '{formatVersion: 3, notes: [
        {id: $a, text: "A", color: "yellow", frame: [[1700,300],[300,300]], isOpen: true},
        {id: $b, text: "B", color: "blue", frame: [[2000,250],[300,300]], isOpen: true},
        {id: $c, text: "C", color: "green", frame: [[2300,200],[300,300]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
jq -n --arg a "$a" --arg b "$b" --arg c "$c" --arg s "$stack" \
    '{schemaVersion: 7, stacks: [{id: $s, orderedNoteIDs: [$a, $b, $c]}]}' \
    >"$(e2e_data_folder)/stacks.json"

e2e_start_mirvo
e2e_wait_for_note_windows 3 || e2e_fail "the three notes did not open"
windows=()
for title in A B C; do
    window=$(e2e_note_window_titled "$title")
    [ -n "$window" ] || e2e_fail "no window titled $title: $(e2e_note_windows)"
    windows+=("$window")
done
geometries() {
    local window
    for window in "${windows[@]}"; do echo -n "$(e2e_window_geometry "$window"); "; done
}
# The members share a left edge, each behind the one before it a step higher.
piled() {
    local window x y previous_x="" previous_y="" _w _h
    for window in "${windows[@]}"; do
        read -r x y _w _h <<<"$(e2e_window_geometry "$window")"
        if [ -n "$previous_x" ]; then
            [ "$x" -eq "$previous_x" ] && [ "$y" -lt "$previous_y" ] || return 1
        fi
        previous_x=$x previous_y=$y
    done
}
# Every member wholly on the monitor that starts at x $1 and is 1440 wide.
all_on() {
    local window x y w h
    for window in "${windows[@]}"; do
        read -r x y w h <<<"$(e2e_window_geometry "$window")"
        [ "$x" -ge "$1" ] && [ $((x + w)) -le $(($1 + 1440)) ] && [ "$y" -ge 0 ] &&
            [ $((y + h)) -le 900 ] || return 1
    done
}
e2e_wait_for 'piled && all_on 1440' || e2e_fail "not piled on the right monitor: $(geometries)"
at_rest() { local window; for window in "${windows[@]}"; do e2e_wait_for_window_at_rest "$window"; done; }
at_rest

# The middle member's band shows above the front between their top edges.
read -r left top _ _ <<<"$(e2e_window_geometry "${windows[1]}")"
xdotool mousemove $((left + 40)) $((top + 12)) click 1
beside_pile() {
    local x w front_x front_w back_x
    read -r x _ w _ <<<"$(e2e_window_geometry "${windows[1]}")"
    read -r front_x _ front_w _ <<<"$(e2e_window_geometry "${windows[0]}")"
    read -r back_x _ _ _ <<<"$(e2e_window_geometry "${windows[2]}")"
    [ "$back_x" -eq "$front_x" ] && { [ $((x + w)) -le "$front_x" ] || [ "$x" -ge $((front_x + front_w)) ]; }
}
e2e_wait_for beside_pile || e2e_fail "the middle member did not slide out beside the pile: $(geometries)"
at_rest
chip=$(e2e_wait_for_window '^Mirvo return chip$') || e2e_fail "no return chip beside the peeked note"
read -r left top width height <<<"$(e2e_window_geometry "$chip")"
xdotool mousemove $((left + width / 2)) $((top + height / 2)) click 1
# Back in the pile, every member one equal step above the one in front of it; a step of a
# fractional height lands on whole pixels, one apart at most.
even_steps() {
    local ya yb yc
    read -r _ ya _ _ <<<"$(e2e_window_geometry "${windows[0]}")"
    read -r _ yb _ _ <<<"$(e2e_window_geometry "${windows[1]}")"
    read -r _ yc _ _ <<<"$(e2e_window_geometry "${windows[2]}")"
    local difference=$(((ya - yb) - (yb - yc)))
    [ "${difference#-}" -le 1 ]
}
e2e_wait_for 'piled && even_steps' || e2e_fail "the member did not come back into an even pile: $(geometries)"
at_rest
earlier=$(geometries)

e2e_unplug_monitor_r
e2e_wait_for 'all_on 0 && piled' || e2e_fail "the stack did not come onto the left monitor: $(geometries)"

e2e_plug_monitor_r
e2e_wait_for '[ "$(geometries)" = "$earlier" ]' ||
    e2e_fail "the members are not back at $earlier: $(geometries)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
