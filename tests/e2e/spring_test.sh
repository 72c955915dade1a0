#!/usr/bin/env bash
# Eleven notes collapse one by one with the collapse chip of their title rail. The first three
# gather in a Spring hidden behind a pill at the screen's left edge; resting the pointer on the
# pill shows its anchor 10 px in from the bottom-left corner and fans the bubbles out in a column
# above it. Seven more dock in the open column; the eleventh is refused (the Spring is full) and
# its note stays open, and stacks.json lists the ten members. After a quit and a relaunch with a second monitor plugged in, the log
# reports the restored Spring, hidden and folded; revealed, its anchor is back at its corner, and a
# pill on the other monitor brings it to the same place there.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup_two_monitors "$1"
# One display while the Spring forms; the second comes for the relaunch.
e2e_unplug_monitor_r
e2e_start_window_manager
neutral_spot() { xdotool mousemove 720 880; }
neutral_spot

# The fan bubble would head the Spring's column; the column here is the notes' alone.
# fanBubbleCorner keeps its default, the bottom-left corner. With no auto-hide limit the revealed
# Spring stays unfolded while the pointer collapses notes away from it.
jq -n '{hasShownWelcomeNote: true, alwaysShowFanBubble: false, springAutoHideSeconds: 0}' >"$(e2e_data_folder)/preferences.json"
# The ids of notes n1 to nN, as a JSON list.
note_ids()
{
    local n
    for n in $(seq "$1"); do printf '0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E%02d\n' "$n"; done | jq -R . | jq -sc .
}
# Eleven notes 220 x 180 titled n1 to n11 in rows of four, clear of the corner column on the
# left and far enough apart for a title rail between two of them.
jq -n --argjson ids "$(note_ids 11)" '{formatVersion: 3, notes: [range(11) as $i | {
        id: $ids[$i], text: ("n" + ($i + 1 | tostring)), color: "yellow",
        frame: [[260 + ($i % 4) * 300, 620 - (($i / 4) | floor) * 240], [220, 180]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
side() { local _x _y w h; read -r _x _y w h <<<"$(e2e_window_geometry "$1")"; echo "$w x $h"; }
# The column above the anchor at "10 10".
column_of() { e2e_spring_column_of "$1" 10 10; }
collapse_note() { e2e_collapse_note "n$1" 720 880; }

# Waits for the hidden Spring (no anchor, no bubble shown), reveals it from its pill on the left
# display and checks its anchor at rest at the bottom-left corner: its id goes to anchor.
reveal_anchor_at_corner()
{
    e2e_wait_for '[ -z "$(e2e_note_bubbles)" ] && [ -z "$(e2e_windows_named "^Mirvo Spring$")" ]' ||
        e2e_fail "the hidden Spring shows windows (bubbles at: $(e2e_bubble_places_line))"
    e2e_reveal_spring 0 1440
    [ "$(side "$anchor")" = "67 x 67" ] || e2e_fail "the anchor is $(side "$anchor"), not 67 x 67"
    [ "$(e2e_window_place "$anchor")" = "10 10" ] ||
        e2e_fail "the anchor stands at $(e2e_window_geometry "$anchor"), not 10 px in from the bottom-left corner"
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 11 notes, 11 open"
e2e_wait_for_note_windows 11 || e2e_fail "the eleven notes did not open: $(e2e_note_windows | wc -l) did"
for n in $(seq 11); do e2e_wait_for_window_at_rest "$(e2e_note_window_titled "n$n")"; done

for n in 1 2 3; do collapse_note "$n"; done
# One display has no mirror.
[ -z "$(e2e_windows_named '^Mirvo Spring mirror$')" ] || e2e_fail "a mirror shows with one display"
reveal_anchor_at_corner
e2e_wait_for 'column_of 3' ||
    e2e_fail "the reveal did not fan three bubbles out above the anchor; shown at: $(e2e_bubble_places_line)"
[ -z "$(e2e_windows_named '^Mirvo Spring mirror$')" ] || e2e_fail "a mirror shows with one display"

for n in $(seq 4 10); do
    collapse_note "$n"
    e2e_wait_for "column_of $n" ||
        e2e_fail "note n$n did not take slot $n of the column; bubbles at: $(e2e_bubble_places_line)"
done

# The eleventh is refused: the Spring says it is full and the note stays open.
full=$(e2e_launch_log_count "Announced: Spring is full")
eleventh=$(e2e_note_window_titled n11)
[ -n "$eleventh" ] || e2e_fail "no open note n11"
e2e_click_collapse_chip "$eleventh"
e2e_wait_for_log_after "$full" "Announced: Spring is full"
e2e_window_shown "$eleventh" || e2e_fail "the eleventh note's window went although the Spring is full"
# The full Spring shakes for a moment; then the column stands as it was.
e2e_wait_for 'column_of 10' ||
    e2e_fail "the refused collapse changed the column; bubbles at: $(e2e_bubble_places_line)"
[ "$(e2e_launch_log_count "Announced: Note collapsed to bubble")" -eq 10 ] ||
    e2e_fail "the eleventh note was collapsed to a bubble all the same"

# In column order: each collapse docked at the column's end.
ten_ids=$(note_ids 10)
lists_ten()
{
    jq -e --argjson ids "$ten_ids" \
        '[.spring.members[].noteID | ascii_downcase] == ($ids | map(ascii_downcase))' "$(e2e_stacks_file)"
}
e2e_wait_for lists_ten || e2e_fail "stacks.json does not list notes n1 to n10 as the Spring's members: $(e2e_stacks)"

neutral_spot
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
lists_ten >/dev/null || e2e_fail "the quit lost the Spring's members: $(e2e_stacks)"

e2e_plug_monitor_r
e2e_start_mirvo
e2e_wait_for_log "Spring restored: 10 members, 0 pinned, arranged=false"
# A restored Spring starts folded, its column hidden with the anchor behind the pill.
reveal_anchor_at_corner
e2e_wait_for 'column_of 10' ||
    e2e_fail "the reveal did not fan the restored ten bubbles out above the anchor; shown at: $(e2e_bubble_places_line)"
# Behind pills the Spring has no mirrors: R shows a pill of its own, and resting there brings
# the Spring to the same place of R's bottom-left corner.
[ -z "$(e2e_made_windows_named '^Mirvo Spring mirror$')" ] || e2e_fail "a mirror is made beside the pills"
e2e_reveal_spring 1440 2880
e2e_wait_for '[ "$(e2e_window_place "$anchor")" = "1450 10" ]' ||
    e2e_fail "the anchor stands at $(e2e_window_geometry "$anchor"), not 10 px in from R's bottom-left corner"
e2e_wait_for '[ -n "$(e2e_note_window_titled n11)" ]' ||
    e2e_fail "the eleventh note did not open again after the relaunch (notes open: $(e2e_note_windows | wc -l))"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the second SIGTERM"
echo "PASS"
