#!/usr/bin/env bash
# Three open notes. The tray's "Stack Open Notes" piles them within a second, 28 points from the
# screen's left edge, the most recently viewed lowest and on top; Escape puts each back where it
# was. The resize corner's "Arrange Visible Notes" lines them up 28 points below the top. Stacked
# again, Ctrl+W closes the front note: notes.json has it closed and the other two stay piled.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

id_one=1A2B3C4D-0000-4000-8000-000000000001
id_two=1A2B3C4D-0000-4000-8000-000000000002
id_three=1A2B3C4D-0000-4000-8000-000000000003
e2e_seed_three_notes "$id_one" "$id_two" "$id_three"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 3 open"
icon=$(e2e_wait_for_window '^Mirvo$')
e2e_find_three_note_windows
declare -A seeded
for window in "$one" "$two" "$three"; do seeded[$window]=$(e2e_window_geometry "$window"); done

# The top of the screen's work area (the tray takes the bottom).
work_top=$(xprop -root _NET_WORKAREA | awk -F'[=,]' '{print $3 + 0}')

# Whether the windows given are stacked in that order, lowest first, by the root's children
# (which xwininfo lists from the top down).
stacked_bottom_to_top() {
    local order="" window frame line seen=""
    for window in "$@"; do frame=$(e2e_frame_of "$window") || return 1; order+="$frame "; done
    for line in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        frame=$(printf '%d' "$line")
        [[ " $order" == *" $frame "* ]] && seen="$frame $seen"
    done
    [ "$seen" = "$order" ]
}

# The windows in one pile at x 28: the same left edge, each a step lower than the one behind it,
# stacked so that the lowest is on top. Arguments: back to front.
piled() {
    local window x y previous_y="" _w _h
    for window in "$@"; do
        read -r x y _w _h <<<"$(e2e_window_geometry "$window")"
        [ "$x" -eq 28 ] || return 1
        if [ -n "$previous_y" ]; then
            [ "$y" -ge $((previous_y + 12)) ] && [ "$y" -le $((previous_y + 60)) ] || return 1
        fi
        previous_y=$y
    done
    stacked_bottom_to_top "$@"
}
# Each note's geometry, and the notes by the window manager's stacking, lowest first.
geometries() {
    local w frame line
    for w in "$one" "$two" "$three"; do echo -n "$(e2e_window_geometry "$w"); "; done
    echo -n "stacked from the top:"
    for line in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        for w in "$one" "$two" "$three"; do
            frame=$(e2e_frame_of "$w") && [ "$frame" = "$(printf '%d' "$line")" ] &&
                echo -n " $(xdotool getwindowname "$w" | sed 's/^Mirvo note: //; s/ — Mirvo$//')"
        done
    done
}

# Waits, for at most the given milliseconds, until the shell condition holds.
wait_within_ms() {
    local deadline=$(($(e2e_now_us) + $1 * 1000))
    until eval "$2" >/dev/null 2>&1; do
        [ "$(e2e_now_us)" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# The tray menu's row of that title, clicked where the menu logged it.
tray_menu_row() {
    e2e_open_popup xdotool mousemove --window "$icon" 11 11 click 1
    e2e_click_menu_row "$E2E_POPUP" "$1"
}

# Viewed last to first: two lowest and on top, then one, then three at the back.
tray_menu_row "Stack Open Notes"
stacked_at=$(e2e_now_us)
wait_within_ms 1000 'piled "$three" "$one" "$two"' || {
    e2e_wait_for 'piled "$three" "$one" "$two"' ||
        e2e_fail "not piled: $(geometries)"
    e2e_fail "piled only after $((($(e2e_now_us) - stacked_at) / 1000)) ms"
}

# Escape while the pile is new (5 seconds) takes the stacking back.
e2e_press Escape
back_where_seeded() {
    local window
    for window in "$one" "$two" "$three"; do
        [ "$(e2e_window_geometry "$window")" = "${seeded[$window]}" ] || return 1
    done
}
e2e_wait_for back_where_seeded || e2e_fail "Escape left them at $(geometries)"

origins() { for w in "$one" "$two" "$three"; do e2e_window_geometry "$w" | cut -d' ' -f1-2; done | sort -n | paste -sd ','; }
row="28 $((work_top + 28)),348 $((work_top + 28)),668 $((work_top + 28))"
e2e_corner_menu_row "$one" "Arrange Visible Notes"
e2e_wait_for '[ "$(origins)" = "$row" ]' || e2e_fail "arranged at $(origins), not $row"

for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
# The corner's menu was opened on "one": it is the note viewed last now, at the front.
tray_menu_row "Stack Open Notes"
e2e_wait_for 'piled "$three" "$two" "$one"' || e2e_fail "stacked again: $(geometries)"
for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done

e2e_give_keyboard "$one"
e2e_press ctrl+w
is_open() { jq -r --arg id "$1" '.notes[] | select(.id == $id) | .isOpen' "$(e2e_notes_file)"; }
e2e_wait_for '[ "$(is_open "$id_one")" = false ]' || e2e_fail "notes.json: $(jq -c '.notes' "$(e2e_notes_file)")"
e2e_wait_for_note_windows 2 || e2e_fail "the closed note's window stayed: $(e2e_note_windows)"
[ "$(is_open "$id_two")" = true ] && [ "$(is_open "$id_three")" = true ] ||
    e2e_fail "closing one note closed others: $(jq -c '.notes' "$(e2e_notes_file)")"
# Once the pile has closed ranks.
for window in "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
e2e_wait_for 'piled "$three" "$two"' || e2e_fail "the two left: $(geometries)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
