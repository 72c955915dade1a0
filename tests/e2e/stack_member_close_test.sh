#!/usr/bin/env bash
# Three open notes stacked with the resize corner's "Stack Open Notes". A click on the close
# glyph of the back member, whose title band shows above the notes in front, closes that note:
# notes.json keeps it closed and the other two stay open, still stacked.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

id_one=1A2B3C4D-0000-4000-8000-000000000031
id_two=1A2B3C4D-0000-4000-8000-000000000032
id_three=1A2B3C4D-0000-4000-8000-000000000033
e2e_open_three_notes "$id_one" "$id_two" "$id_three"
windows=("$one" "$two" "$three")
geometries() { local w; for w in "${windows[@]}"; do echo -n "$(e2e_window_geometry "$w"); "; done; }
is_open() { jq -r --arg id "$1" '.notes[] | select(.id == $id) | .isOpen' "$(e2e_notes_file)"; }

# "one" becomes the note viewed last, the front of the pile; "three" lies at the back.
e2e_corner_menu_row "$one" "Stack Open Notes"
same_left() {
    [ "$(for w in "${windows[@]}"; do e2e_window_geometry "$w" | cut -d' ' -f1; done | sort -u | wc -l)" -eq 1 ]
}
e2e_wait_for same_left || e2e_fail "not stacked: $(geometries)"
for w in "${windows[@]}"; do e2e_wait_for_window_at_rest "$w"; done

# The glyph sits 24 points in and 18 down from the note's top-left corner; the pointer rests
# in the band first so that the glyph shows.
xdotool mousemove --window "$three" 60 18
sleep 0.3
xdotool mousemove --window "$three" 24 18
sleep 0.3
xdotool click 1
e2e_wait_for '[ "$(is_open "$id_three")" = false ]' ||
    e2e_fail "the back member was not saved as closed: $(is_open "$id_three")"
[ "$(is_open "$id_one")" = true ] && [ "$(is_open "$id_two")" = true ] ||
    e2e_fail "the other members closed too: one $(is_open "$id_one"), two $(is_open "$id_two")"
e2e_wait_for_note_windows 2 || e2e_fail "the back member's window stayed"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
