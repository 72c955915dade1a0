#!/usr/bin/env bash
# Three notes on the left of two monitors collapse into a Spring hidden behind a pill at L's
# edge; resting the pointer on the pill shows its anchor and unfolds it. The top bubble dragged 300 px out onto the desktop stays a member, pinned there; the
# anchor's "Clean Up Bubbles" docks it back into the column. A bubble's "Remove Bubble" takes
# it out of the Spring and closes its note in notes.json. A fourth note collapsed on the right
# monitor brings the Spring over to that monitor, on the same (left) side.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup_two_monitors "$1"
e2e_start_window_manager
neutral_spot() { xdotool mousemove 720 300; }
neutral_spot

# The fan bubble would head the Spring's column; the column here is the notes' alone. With no
# auto-hide limit the revealed Spring stays unfolded while the pointer works away from it.
jq -n '{hasShownWelcomeNote: true, alwaysShowFanBubble: false, springAutoHideSeconds: 0}' >"$(e2e_data_folder)/preferences.json"
note_id() { printf '0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E%02d' "$1"; }
# n1 to n3 on L, clear of its bottom-left corner's column; n4 on R.
jq -n --arg a "$(note_id 1)" --arg b "$(note_id 2)" --arg c "$(note_id 3)" --arg d "$(note_id 4)" \
    '{formatVersion: 3, notes: [
        {id: $a, text: "n1", color: "yellow", frame: [[300, 560], [220, 180]], isOpen: true},
        {id: $b, text: "n2", color: "yellow", frame: [[600, 560], [220, 180]], isOpen: true},
        {id: $c, text: "n3", color: "yellow", frame: [[900, 560], [220, 180]], isOpen: true},
        {id: $d, text: "n4", color: "yellow", frame: [[1900, 560], [220, 180]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
# The Spring's members as listed in stacks.json, lower-case ids one a line.
spring_members() { jq -r '.spring.members[]?.noteID | ascii_downcase' "$(e2e_stacks_file)" 2>/dev/null; }
# "P of N": how many of the Spring's N members stacks.json marks pinned to the desktop.
spring_pins() { jq -r '.spring.members | "\([.[] | select(.pinned == true)] | length) of \(length)"' "$(e2e_stacks_file)" 2>/dev/null; }
# The ids of the notes notes.json marks closed, lower-case, one a line.
closed_notes() { jq -r '.notes[] | select(.isOpen == false) | .id | ascii_downcase' "$(e2e_notes_file)"; }

anchors() { e2e_windows_named '^Mirvo Spring$'; }
# The program's shown popup menus: untitled windows the window manager does not manage, other
# than tooltips.
menus()
{
    local window
    for window in $(e2e_windows_named '^Mirvo$'); do
        xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        [[ "$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null)" == *_NET_WM_WINDOW_TYPE_TOOLTIP* ]] ||
            echo "$window"
    done
    return 0
}
collapse_note() { e2e_collapse_note "$1" 720 300; }

# drag_from X Y DX DY: the left button pressed at a point of the screen, moved in ten steps
# and released, as a hand drags.
drag_from()
{
    local step
    xdotool mousemove "$1" "$2" mousedown 1
    for step in $(seq 10); do
        xdotool mousemove $(($1 + $3 * step / 10)) $(($2 + $4 * step / 10))
        sleep 0.03
    done
    xdotool mouseup 1
}

# menu_row WINDOW X Y first|last: right-clicks that point of the window and clicks the first or
# the last row of the menu that opens. The Spring's items head the anchor's menu, and "Remove
# Bubble" ends a bubble's; what the click chose is checked by what follows it.
menu_row()
{
    local menu="" x y w h row_y
    xdotool mousemove --window "$1" "$2" "$3" click 3
    e2e_wait_for 'menu=$(menus | head -n 1); [ -n "$menu" ]' || e2e_fail "the right click opened no menu"
    e2e_wait_for_window_at_rest "$menu"
    read -r x y w h <<<"$(e2e_window_geometry "$menu")"
    # Half a row in from the menu's edge, past its frame.
    if [ "$4" = first ]; then row_y=$((y + 12)); else row_y=$((y + h - 12)); fi
    xdotool mousemove $((x + w / 2)) "$row_y" click 1
    e2e_wait_for '[ -z "$(menus)" ]' || e2e_fail "the menu stayed open after the click on its $4 row"
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 4 notes, 4 open"
e2e_wait_for_note_windows 4 || e2e_fail "the four notes did not open: $(e2e_note_windows | wc -l) did"
for n in 1 2 3 4; do e2e_wait_for_window_at_rest "$(e2e_note_window_titled "n$n")"; done

# 1. Three notes in the Spring, hidden behind its pill until the pointer rests there; then the
# anchor shows at L's reveal corner with the column unfolded above it.
for n in 1 2 3; do collapse_note "n$n"; done
e2e_wait_for '[ -z "$(e2e_note_bubbles)" ] && [ -z "$(anchors)" ]' ||
    e2e_fail "the hidden Spring shows windows (bubbles at: $(e2e_bubble_places_line), anchors: '$(anchors)')"
e2e_reveal_spring 0 1440
[ "$(e2e_window_place "$anchor")" = "10 10" ] || e2e_fail "the anchor stands at $(e2e_window_geometry "$anchor"), not at L's corner"
e2e_wait_for 'e2e_spring_column_of 3 10 10' || e2e_fail "the reveal fanned out no column of three: $(e2e_bubble_places_line)"

# 2. The top bubble dragged 300 px to the right, away from the column, stays there pinned.
read -r _ _ top <<<"$(e2e_bubble_places | tail -n 1)"
read -r top_x top_y _ <<<"$(e2e_window_geometry "$top")"
pinned=$(e2e_launch_log_count "Spring bubble pinned to the desktop (1 pinned)")
drag_from $((top_x + 33)) $((top_y + 33)) 300 0
e2e_wait_for_log_after "$pinned" "Spring bubble pinned to the desktop (1 pinned)"
e2e_wait_for_window_at_rest "$top"
[ "$(e2e_window_geometry "$top" | cut -d' ' -f1)" -eq $((top_x + 300)) ] ||
    e2e_fail "the pinned bubble stands at $(e2e_window_geometry "$top"), not 300 px right of $top_x"
neutral_spot
e2e_wait_for '[ "$(spring_pins)" = "1 of 3" ]' || e2e_fail "stacks.json does not keep one of three members pinned: $(e2e_stacks)"

# 3. The anchor's "Clean Up Bubbles" docks it back; a moment later the hover-revealed Spring
# folds behind its pill, and resting there shows the column of three again.
cleaned=$(e2e_launch_log_count "Clean Up docked 1 pinned bubbles")
menu_row "$anchor" 27 41 first
e2e_wait_for_log_after "$cleaned" "Clean Up docked 1 pinned bubbles"
e2e_wait_for '[ "$(spring_pins)" = "0 of 3" ]' || e2e_fail "stacks.json keeps a pin after Clean Up: $(e2e_stacks)"
neutral_spot
e2e_wait_for '[ -z "$(e2e_note_bubbles)" ] && [ -z "$(anchors)" ]' ||
    e2e_fail "the Spring did not fold away after Clean Up (bubbles at: $(e2e_bubble_places_line), anchors: '$(anchors)')"
e2e_reveal_spring 0 1440
e2e_wait_for 'e2e_spring_column_of 3 10 10' || e2e_fail "Clean Up laid out no column of three: $(e2e_bubble_places_line)"

# 4. A bubble's "Remove Bubble": it goes, and its note, no longer a member, is closed; the
# column, still revealed, closes up to two.
read -r _ _ removed <<<"$(e2e_bubble_places | head -n 1)"
[ -z "$(closed_notes)" ] || e2e_fail "notes closed before Remove Bubble: $(closed_notes | paste -sd,)"
menu_row "$removed" 33 33 last
e2e_wait_for "! e2e_window_shown $removed" || e2e_fail "Remove Bubble left its bubble shown"
e2e_wait_for '[ "$(spring_members | wc -l)" -eq 2 ]' || e2e_fail "the Spring did not lose a member: $(e2e_stacks)"
closed_is_gone()
{
    local closed
    closed=$(closed_notes)
    [ "$(wc -w <<<"$closed")" -eq 1 ] && ! spring_members | grep -qx "$closed"
}
e2e_wait_for closed_is_gone ||
    e2e_fail "the removed bubble's note is not the one closed; closed: '$(closed_notes | paste -sd,)'," \
             "members: '$(spring_members | paste -sd,)'"
e2e_wait_for 'e2e_spring_column_of 2 10 10' || e2e_fail "the column did not close up to two bubbles: $(e2e_bubble_places_line)"

# 5. A collapse on R brings the Spring to R's bottom-left corner, 10 points in from its edges.
moved=$(e2e_launch_log_count "Spring moved to display R (left side)")
collapse_note n4
e2e_wait_for_log_after "$moved" "Spring moved to display R (left side)"
e2e_wait_for '[ "$(e2e_window_place "$anchor")" = "1450 10" ]' ||
    e2e_fail "the anchor stands at $(e2e_window_geometry "$anchor"), not at R's bottom-left corner"
e2e_wait_for 'e2e_spring_column_of 3 1450 10' || e2e_fail "the column did not follow the anchor to R: $(e2e_bubble_places_line)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
