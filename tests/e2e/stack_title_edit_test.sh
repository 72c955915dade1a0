#!/usr/bin/env bash
# Three notes showing their titles are stacked. A double click on the title of a member buried
# in the pile opens an editor window lying over that title; "Plan" and Return write the title
# to notes.json. A second edit typed over and left with Escape keeps "Plan".
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

id_one=3D4E5F60-0000-4000-8000-000000000001
id_two=3D4E5F60-0000-4000-8000-000000000002
id_three=3D4E5F60-0000-4000-8000-000000000003
mkdir -p "$(e2e_data_folder)"
jq -n --arg one "$id_one" --arg two "$id_two" --arg three "$id_three" '{formatVersion: 3, notes: [
    {id: $one, title: "one", text: "one", color: "yellow", frame: [[100, 100], [300, 300]],
     isOpen: true, lastViewedAt: 700000003},
    {id: $two, title: "two", text: "two", color: "blue", frame: [[450, 150], [300, 300]],
     isOpen: true, lastViewedAt: 700000002},
    {id: $three, title: "three", text: "three", color: "green", frame: [[800, 200], [300, 300]],
     isOpen: true, lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
jq -n --arg one "$id_one" --arg two "$id_two" --arg three "$id_three" \
    '{hasShownWelcomeNote: true, notesWithVisibleTitles: [$one, $two, $three]}' \
    >"$(e2e_data_folder)/preferences.json"
e2e_start_window_manager
e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 3 open"
e2e_find_three_note_windows

# Every window at x 28, each one named after the first higher than the one before.
piled() {
    local x y last="" w
    for w in "$@"; do
        read -r x y _ <<<"$(e2e_window_geometry "$w")"
        [ "$x" -eq 28 ] || return 1
        [ -z "$last" ] || [ "$y" -lt "$last" ] || return 1
        last=$y
    done
}
origins() { for w in "$@"; do e2e_window_geometry "$w" | cut -d' ' -f1-2; done | paste -sd ','; }
e2e_press ctrl+alt+s
e2e_wait_for 'piled "$one" "$two" "$three"' ||
    e2e_fail "not piled: $(origins "$one" "$two" "$three")"
for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
# And ordered as piled, "one" in front: a click on a band must reach the note it shows.
stacked_bottom_up() { e2e_stacking_order | grep -x -e "$one" -e "$two" -e "$three" | paste -sd' ' -; }
e2e_wait_for '[ "$(stacked_bottom_up)" = "$three $two $one" ]' ||
    e2e_fail "not ordered as piled, from the bottom: $(stacked_bottom_up)"

# "two" lies behind "one": its title shows in the band between their tops.
read -r x_two y_two width _ <<<"$(e2e_window_geometry "$two")"
read -r _ y_one _ <<<"$(e2e_window_geometry "$one")"
title_x=$((x_two + width / 2))
title_y=$(((y_two + y_one) / 2))
title() { jq -r --arg id "$id_two" '.notes[] | select(.id == $id) | .title' "$(e2e_notes_file)"; }

# The editor window and its geometry "x y width height"; nothing while no editor is mapped (the
# window manager unmaps it for a moment as it takes it in).
editor_geometry() {
    local editor geometry
    editor=$(xdotool search --onlyvisible --name '^Mirvo title editor$' 2>/dev/null | head -1)
    [ -n "$editor" ] || return 1
    geometry=$(e2e_window_geometry "$editor")
    [[ $geometry =~ ^-?[0-9]+\ -?[0-9]+\ [0-9]+\ [0-9]+$ ]] && echo "$geometry"
}
# Over the title: inside the buried member's band, across the point double-clicked.
editor_over_title() {
    local x y w h
    read -r x y w h <<<"$editor_seen"
    [ -n "$h" ] && [ "$x" -le "$title_x" ] && [ $((x + w)) -ge "$title_x" ] &&
        [ "$y" -le "$title_y" ] && [ $((y + h)) -ge "$title_y" ] && [ "$y" -ge "$y_two" ]
}

edit_title() {
    local shown keyboard
    shown=$(e2e_launch_log_count "stack title editor shown at")
    keyboard=$(e2e_launch_log_count "title took the keyboard")
    xdotool mousemove "$title_x" "$title_y"
    xdotool click --repeat 2 --delay 80 1
    e2e_wait_for_log_after "$shown" "stack title editor shown at"
    editor_seen=""
    e2e_wait_for 'editor_seen=$(editor_geometry) && editor_over_title' ||
        e2e_fail "no editor window over the title at $title_x $title_y (last seen: ${editor_seen:-none})"
    e2e_wait_for_log_after "$keyboard" "title took the keyboard"
}

edit_title
xdotool type --delay 40 "Plan"
xdotool key Return
e2e_wait_for '[ "$(title)" = Plan ]' || e2e_fail "the title was not written: $(title)"
e2e_wait_for '! editor_geometry' || e2e_fail "the editor stayed after Return"

edit_title
xdotool type --delay 40 "X"
xdotool key Escape
e2e_wait_for '! editor_geometry' || e2e_fail "the editor stayed after Escape"
[ "$(title)" = Plan ] || e2e_fail "Escape changed the title to $(title)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(title)" = Plan ] || e2e_fail "the title after quitting is $(title)"
echo "PASS"
