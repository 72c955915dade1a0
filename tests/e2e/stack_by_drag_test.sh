#!/usr/bin/env bash
# Two loose notes. A is dragged by its top band over B, held there a moment and let go: within a
# second A stands in front of B at B's left edge, its top one title band below B's, and
# stacks.json lists one stack, A first.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

a=5D2E8A10-3B4C-4F6D-8E9A-0B1C2D3E4F51
b=5D2E8A10-3B4C-4F6D-8E9A-0B1C2D3E4F52
mkdir -p "$(e2e_data_folder)"
jq -n --arg a "$a" --arg b "$b" '{formatVersion: 3, notes: [
        {id: $a, text: "A", color: "yellow", frame: [[100,500],[300,300]], isOpen: true},
        {id: $b, text: "B", color: "blue", frame: [[600,300],[300,300]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
stacks_file="$(e2e_data_folder)/stacks.json"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"
window_a=$(e2e_note_window_titled A)
window_b=$(e2e_note_window_titled B)
[ -n "$window_a" ] && [ -n "$window_b" ] || e2e_fail "no windows titled A and B: $(e2e_note_windows)"
for window in "$window_a" "$window_b"; do e2e_wait_for_window_at_rest "$window"; done

# Whether the first window stands above the second, by the root's children (listed from the
# top down).
above() {
    local first second line
    first=$(e2e_frame_of "$1") && second=$(e2e_frame_of "$2") || return 1
    for line in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        case $(printf '%d' "$line") in
        "$first") return 0 ;;
        "$second") return 1 ;;
        esac
    done
    return 1
}

# A user's drag: press on A's band, carry it over B quickly, then ease it the last points and
# rest there before letting go.
read -r ax ay _ <<<"$(e2e_window_geometry "$window_a")"
read -r bx by _ <<<"$(e2e_window_geometry "$window_b")"
grab_x=150 grab_y=12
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
released_at=$(e2e_now_us)

geometries() { echo "A $(e2e_window_geometry "$window_a"), B $(e2e_window_geometry "$window_b")"; }
# A at B's left edge, its top a title band (at least 20 points, the note's own band) below B's,
# and in front of it.
piled() {
    local ax ay bx by
    read -r ax ay _ <<<"$(e2e_window_geometry "$window_a")"
    read -r bx by _ <<<"$(e2e_window_geometry "$window_b")"
    [ "$ax" -eq "$bx" ] && [ "$ay" -ge $((by + 20)) ] && [ "$ay" -le $((by + 45)) ] &&
        above "$window_a" "$window_b"
}
deadline=$((released_at + 1000000))
until piled; do
    if [ "$(e2e_now_us)" -ge "$deadline" ]; then
        e2e_wait_for piled || e2e_fail "not piled: $(geometries)"
        e2e_fail "piled only after $((($(e2e_now_us) - released_at) / 1000)) ms: $(geometries)"
    fi
    sleep 0.02
done

e2e_wait_for '[ "$(jq -c "[.stacks[].orderedNoteIDs]" "$stacks_file")" = "[[\"$a\",\"$b\"]]" ]' ||
    e2e_fail "stacks.json: $(cat "$stacks_file" 2>/dev/null)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
