#!/usr/bin/env bash
# Three open notes stacked with the resize corner's "Stack Open Notes". A click on the back
# member's title band slides it out beside the pile, which keeps its order. Typing into the front
# note afterwards reaches its text, which notes.json then keeps.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

id_one=1A2B3C4D-0000-4000-8000-000000000021
id_two=1A2B3C4D-0000-4000-8000-000000000022
id_three=1A2B3C4D-0000-4000-8000-000000000023
e2e_open_three_notes "$id_one" "$id_two" "$id_three"
windows=("$one" "$two" "$three")
at_rest() { local w; for w in "${windows[@]}"; do e2e_wait_for_window_at_rest "$w"; done; }
geometries() { local w; for w in "${windows[@]}"; do echo -n "$(e2e_window_geometry "$w"); "; done; }
origins() { local w; for w in "${windows[@]}"; do e2e_window_geometry "$w" | cut -d' ' -f1-2; done; }

# "one" becomes the note viewed last, the front of the pile.
e2e_corner_menu_row "$one" "Stack Open Notes"
same_left() { [ "$(origins | cut -d' ' -f1 | sort -u | wc -l)" -eq 1 ]; }
e2e_wait_for same_left || e2e_fail "not stacked: $(geometries)"
at_rest
notes_order() { e2e_stacking_order | grep -x -e "$one" -e "$two" -e "$three" | paste -sd' '; }
[ "$(notes_order)" = "$three $two $one" ] ||
    e2e_fail "the pile's order before the click: $(notes_order) (bottom to top)"

# The back note's band, which the notes in front never cover; its catcher strip takes the press.
read -r left top _ <<<"$(e2e_window_geometry "$three")"
xdotool mousemove $((left + 40)) $((top + 12)) click 1
e2e_wait_for_log "Announced: Peeked note out of stack ${id_three,,}"
beside_pile() {
    local x front_x front_width
    read -r x _ _ _ <<<"$(e2e_window_geometry "$three")"
    read -r front_x _ front_width _ <<<"$(e2e_window_geometry "$one")"
    [ "$x" -ge $((front_x + front_width)) ]
}
e2e_wait_for beside_pile || e2e_fail "the back member did not slide out beside the pile: $(geometries)"
at_rest
pile_order() { e2e_stacking_order | grep -x -e "$one" -e "$two" | paste -sd' '; }
[ "$(pile_order)" = "$two $one" ] ||
    e2e_fail "the click on the back member turned the pile: $(pile_order) (bottom to top)"

# Into the front note's text, away from its title and edges.
read -r left top width height <<<"$(e2e_window_geometry "$one")"
xdotool mousemove $((left + width / 2)) $((top + height / 2)) click 1
front_has_keyboard() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$one" ]; }
e2e_wait_for front_has_keyboard || e2e_fail "the front note did not take the keyboard"
xdotool mousemove $((left + width / 2)) $((top + height / 2)) click 1
xdotool type --delay 30 "pressed"
stored_text() {
    jq -r --arg id "$id_one" '.notes[] | select(.id == $id) | .text' "$(e2e_notes_file)"
}
e2e_wait_for 'stored_text | grep -q pressed' ||
    e2e_fail "the typing did not reach the front note: $(stored_text)"
[ "$(pile_order)" = "$two $one" ] ||
    e2e_fail "the pile's order after typing: $(pile_order) (bottom to top)"

e2e_stop_mirvo TERM
echo "PASS"
