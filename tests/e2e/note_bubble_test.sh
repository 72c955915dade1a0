#!/usr/bin/env bash
# On the right of two monitors, a note's collapse chip on its title rail folds the note into a
# round bubble, which gathers in a Spring hidden behind a pill at the right monitor's edge.
# Resting the pointer on the pill shows the anchor in the right monitor's bottom-right corner
# and fans the bubble out above it; a click on the bubble brings the
# note back on the right monitor while the bubble keeps its slot, and a second click folds it
# back.
# stacks.json lists the note as the Spring's member.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup_two_monitors "$1"
e2e_start_window_manager
xdotool mousemove 10 10

note=0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E31
mkdir -p "$(e2e_data_folder)"
jq -n --arg a "$note" '{formatVersion: 3, notes: [
        {id: $a, text: "Alpha", color: "yellow", frame: [[1900,300],[300,300]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
# The Spring forms in the bottom-right corner; the fan bubble would head its column.
echo '{"fanBubbleCorner": "bottomRight", "alwaysShowFanBubble": false}' \
    >"$(e2e_data_folder)/preferences.json"
e2e_start_mirvo
e2e_wait_for_note_windows 1 || e2e_fail "the note did not open"
window=$(e2e_note_window_titled Alpha)
e2e_wait_for_window_at_rest "$window"

bubbles() { e2e_windows_named '^Mirvo note bubble'; }
anchors() { e2e_windows_named '^Mirvo Spring$'; }
rail_windows() { xdotool search --all --onlyvisible --pid "$MIRVO_PID" --name '^Mirvo title rail' 2>/dev/null || true; }
window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
on_right() { local x _y w _h; read -r x _y w _h <<<"$(e2e_window_geometry "$1")"; [ "$x" -ge 1440 ] && [ $((x + w)) -le 2880 ]; }

# Rests the pointer on the note's title and clicks the collapse chip, the lowest of the rail's
# column.
collapse_from_rail()
{
    xdotool mousemove --window "$window" 150 16
    e2e_wait_for '[ -n "$(rail_windows)" ]' || e2e_fail "no title rail beside the note"
    local rail
    rail=$(rail_windows | head -n 1)
    e2e_wait_for_window_at_rest "$rail"
    read -r rail_x rail_y _ rail_h <<<"$(e2e_window_geometry "$rail")"
    xdotool mousemove $((rail_x + 23)) $((rail_y + rail_h - 22)) click 1
    e2e_wait_for '! window_shown "$window"' || e2e_fail "the note did not fold into a bubble"
}

collapse_from_rail
# Folded and hidden: neither the bubble nor the anchor shows until the pill is rested on.
e2e_wait_for '[ -z "$(bubbles)" ] && [ -z "$(anchors)" ]' ||
    e2e_fail "the hidden Spring shows windows (bubbles: '$(bubbles)', anchors: '$(anchors)')"
e2e_reveal_spring 1440 2880
read -r ax ay aw ah <<<"$(e2e_window_geometry "$anchor")"
# At the reveal corner, 10 points in from the right monitor's bottom and right edges, its
# 53.2-point disc at the left.
[ $((ax + 53)) -ge 2870 ] && [ $((ax + 53)) -le 2872 ] && [ $((900 - ay - ah)) -eq 10 ] ||
    e2e_fail "the anchor stands at $ax $ay ${aw}x$ah, not 10 px in from the right monitor's bottom-right corner"
# The reveal fans the bubble out one slot above the anchor.
bubble=""
e2e_wait_for 'bubble=$(bubbles | head -n 1); [ -n "$bubble" ]' || e2e_fail "the reveal showed no bubble"
e2e_wait_for_window_at_rest "$bubble"
read -r bx by bw bh <<<"$(e2e_window_geometry "$bubble")"
[ "$bw" -eq 67 ] && [ "$bh" -eq 67 ] || e2e_fail "the bubble is $bw x $bh, not 67 x 67"
[ "$bx" -eq "$ax" ] && [ "$by" -lt "$ay" ] || e2e_fail "the bubble at $bx $by is not above the anchor at $ax $ay"
e2e_wait_for "jq -e --arg id '$note' '.spring.members[]? | select((.noteID | ascii_downcase) == (\$id | ascii_downcase))' \"$(e2e_data_folder)/stacks.json\"" ||
    e2e_fail "stacks.json does not list the note in the Spring: $(cat "$(e2e_data_folder)/stacks.json" 2>/dev/null)"

# A click brings the note back where it was, on the right monitor.
xdotool mousemove $((bx + 27)) $((by + 27)) click 1
e2e_wait_for 'window_shown "$window"' || e2e_fail "the click did not bring the note back"
e2e_wait_for_window_at_rest "$window"
on_right "$window" || e2e_fail "the note came back at $(e2e_window_geometry "$window"), not on the right"

# A member keeps its bubble at its slot while its note is open.
[ "$(bubbles)" = "$bubble" ] && [ "$(e2e_window_geometry "$bubble" | cut -d' ' -f1-2)" = "$bx $by" ] ||
    e2e_fail "with the note open the bubble shows at '$(e2e_window_geometry "$bubble")', not at $bx $by"

# A second click on the same bubble folds the note back into it; the bubble stays at its slot.
# It lands away from the first: at the same spot so soon it would finish a double click.
xdotool mousemove $((bx + 40)) $((by + 40)) click 1
e2e_wait_for '! window_shown "$window"' || e2e_fail "the second click on the bubble did not fold the note back"
[ "$(bubbles)" = "$bubble" ] && [ "$(e2e_window_geometry "$bubble" | cut -d' ' -f1-2)" = "$bx $by" ] ||
    e2e_fail "after the fold the bubble shows at '$(e2e_window_geometry "$bubble")', not at $bx $by"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
