#!/usr/bin/env bash
# Three open notes stacked with the resize corner's "Stack Open Notes". Dragging the front note's
# title band 300 px right and 100 px down carries the whole pile: once let go every member has
# moved by exactly that and notes.json follows. SIGTERM while a second drag still holds the
# button keeps the frames where the pointer was: relaunched, the pile stands there.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

id_one=1A2B3C4D-0000-4000-8000-000000000011
id_two=1A2B3C4D-0000-4000-8000-000000000012
id_three=1A2B3C4D-0000-4000-8000-000000000013
e2e_open_three_notes "$id_one" "$id_two" "$id_three"
windows=("$one" "$two" "$three")
ids=("$id_one" "$id_two" "$id_three")
at_rest() { local w; for w in "${windows[@]}"; do e2e_wait_for_window_at_rest "$w"; done; }

geometries() { local w; for w in "${windows[@]}"; do echo -n "$(e2e_window_geometry "$w"); "; done; }
origins() { local w; for w in "${windows[@]}"; do e2e_window_geometry "$w" | cut -d' ' -f1-2; done; }
# The stored origins in the notes' order, "x y" a line (y counts up from the bottom).
stored_origins() {
    local id
    for id in "${ids[@]}"; do
        jq -r --arg id "$id" '.notes[] | select(.id == $id) | "\(.frame[0][0] | floor) \(.frame[0][1] | floor)"' \
            "$(e2e_notes_file)"
    done
}
# The origins given, each moved by DX, DY ("x y" lines on standard input).
moved_by() { awk -v dx="$1" -v dy="$2" '{print $1 + dx, $2 + dy}'; }
# The windows' origins as notes.json keeps them: y is the bottom edge's height above the screen's
# bottom.
screen_height=$(xwininfo -root | awk '/^ *Height:/ {print $NF}')
stored_from_screen() {
    local w x y h
    for w in "${windows[@]}"; do
        read -r x y _ h <<<"$(e2e_window_geometry "$w")"
        echo "$x $((screen_height - y - h))"
    done
}

# The resize corner's menu on "one": it becomes the note viewed last, the front of the pile.
e2e_corner_menu_row "$one" "Stack Open Notes"
same_left() { [ "$(origins | cut -d' ' -f1 | sort -u | wc -l)" -eq 1 ]; }
e2e_wait_for same_left || e2e_fail "not stacked: $(geometries)"
at_rest
piled_on_screen=$(origins)

# A user's drag on a member's title band, in steps: WINDOW DX DY.
drag_band() {
    local left top step
    read -r left top _ <<<"$(e2e_window_geometry "$1")"
    shift
    xdotool mousemove $((left + 150)) $((top + 12)) mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((left + 150 + $1 * step / 8)) $((top + 12 + $2 * step / 8))
        sleep 0.04
    done
}
drag_band "$one" 300 100
sleep 0.1
xdotool mouseup 1
expected=$(moved_by 300 100 <<<"$piled_on_screen")
e2e_wait_for '[ "$(origins)" = "$expected" ]' ||
    e2e_fail "after the drag: $(geometries) wanted $(paste -sd, <<<"$expected")"
at_rest
e2e_wait_for '[ "$(stored_origins)" = "$(stored_from_screen)" ]' ||
    e2e_fail "notes.json: $(stored_origins | paste -sd,) for windows at $(geometries)"

# Dragged again by the front note's band, the pile keeps its order once the title rail shows
# over that band: one in front, three at the back.
drag_band "$one" 100 40
sleep 0.1
xdotool mouseup 1
rail_above_one() {
    local rail order
    rail=$(xdotool search --onlyvisible --name 'title rail' | head -1)
    order=$(e2e_stacking_order)
    [ -n "$rail" ] && [ "$(grep -nx "$rail" <<<"$order" | cut -d: -f1)" -gt "$(grep -nx "$one" <<<"$order" | cut -d: -f1)" ]
}
e2e_wait_for rail_above_one || e2e_fail "no title rail over the front note: $(e2e_stacking_order | paste -sd' ')"
notes_order=$(e2e_stacking_order | grep -x -e "$one" -e "$two" -e "$three" | paste -sd' ')
[ "$notes_order" = "$three $two $one" ] ||
    e2e_fail "the pile's order turned: $notes_order (bottom to top), wanted $three $two $one"
at_rest

# SIGTERM with the button still down, the pile carried 200 px right and 60 px up by the back
# note's band, which the notes in front never cover.
before_quit=$(origins)
stored_before_quit=$(stored_from_screen)
drag_band "$three" 200 -60
back_carried=$(moved_by 200 -60 <<<"$(tail -1 <<<"$before_quit")")
e2e_wait_for '[ "$(origins | tail -1)" = "$back_carried" ]' ||
    e2e_fail "the pile did not follow the pointer: $(geometries)"
e2e_stop_mirvo TERM
xdotool mouseup 1
# Off the pile: a pointer resting on a buried note's band would lift it 6 px at the relaunch.
xdotool mousemove 5 5
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
expected_stored=$(moved_by 200 60 <<<"$stored_before_quit")
[ "$(stored_origins)" = "$expected_stored" ] ||
    e2e_fail "notes.json after SIGTERM: $(stored_origins | paste -sd,) wanted $(paste -sd, <<<"$expected_stored")"

e2e_start_mirvo
e2e_find_three_note_windows
windows=("$one" "$two" "$three")
expected=$(moved_by 200 -60 <<<"$before_quit")
e2e_wait_for '[ "$(origins)" = "$expected" ]' ||
    e2e_fail "relaunched at $(geometries) wanted $(paste -sd, <<<"$expected")"

e2e_stop_mirvo TERM
echo "PASS"
