#!/usr/bin/env bash
# Three open notes stacked with the resize corner's "Stack Open Notes". The front note's corner
# then offers "Unstack Notes": the notes fan out as loose windows, the back one where it lay, the
# others 36 and 72 points further along both axes from their own places in the pile, and
# stacks.json no longer lists the stack.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

id_one=6C1D2E3F-0000-4000-8000-000000000001
id_two=6C1D2E3F-0000-4000-8000-000000000002
id_three=6C1D2E3F-0000-4000-8000-000000000003
e2e_seed_three_notes "$id_one" "$id_two" "$id_three"
stacks_file="$(e2e_data_folder)/stacks.json"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 3 open"
e2e_find_three_note_windows

geometries() {
    local w
    for w in "$one" "$two" "$three"; do echo -n "$(e2e_window_geometry "$w"); "; done
}
# "left bottom" of a window: a note keeps its bottom left corner as it changes size.
corner_of() {
    local x y h
    read -r x y _ h <<<"$(e2e_window_geometry "$1")"
    echo "$x $((y + h))"
}

# Viewed last to first: two in front, then one, then three at the back.
e2e_corner_menu_row "$two" "Stack Open Notes"
stacked() { [ "$(jq -c '[.stacks[].orderedNoteIDs]' "$stacks_file" 2>/dev/null)" = "[[\"$id_two\",\"$id_one\",\"$id_three\"]]" ]; }
e2e_wait_for stacked || e2e_fail "stacks.json: $(cat "$stacks_file" 2>/dev/null)"
for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
declare -A piled
for window in "$one" "$two" "$three"; do piled[$window]=$(corner_of "$window"); done
read -r pile_x _ <<<"${piled[$three]}"
for window in "$one" "$two"; do
    [ "$(cut -d' ' -f1 <<<"${piled[$window]}")" = "$pile_x" ] || e2e_fail "not one pile: $(geometries)"
done

e2e_corner_menu_row "$two" "Unstack Notes"
# The back note leads and stays; the front one steps once, the middle one twice. The pile lies
# on the left half: the steps run right, and down while the back note's middle is on the upper
# half of the screen, else up.
read -r screen_height < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[2]}')
fanned_out() {
    local window k x y px py step_y=36 _x top height
    read -r _x top _ height <<<"$(e2e_window_geometry "$three")"
    [ $((2 * top + height)) -le "$screen_height" ] || step_y=-36
    k=0
    for window in "$three" "$two" "$one"; do
        read -r x y <<<"$(corner_of "$window")"
        read -r px py <<<"${piled[$window]}"
        [ "$x" -eq $((px + 36 * k)) ] && [ "$y" -eq $((py + step_y * k)) ] || return 1
        k=$((k + 1))
    done
}
e2e_wait_for fanned_out || e2e_fail "piled at ${piled[*]}, now $(geometries)"
e2e_wait_for '[ "$(jq -c ".stacks" "$stacks_file")" = "[]" ]' ||
    e2e_fail "stacks.json still lists: $(cat "$stacks_file")"
for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
fanned_out || e2e_fail "the notes moved on after landing: $(geometries)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
