#!/usr/bin/env bash
# On the right of two monitors, a note's collapse chip on its title rail folds the note
# into a round desktop bubble. The bubble is dragged 150 px to the left; a click on it brings the
# note back on the right monitor; collapsing again puts the bubble where it was left. Unplugging
# the right monitor moves the bubble to the left one's corner column; plugging it back sends it
# home. stacks.json lists the bubbled note.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup_two_monitors "$1"
e2e_start_window_manager
xdotool mousemove 10 10

note=0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E31
mkdir -p "$(e2e_data_folder)"
jq -n --arg a "$note" '{formatVersion: 3, notes: [
        {id: $a, text: "Alpha", color: "yellow", frame: [[1900,300],[300,300]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
# Bubbles gather from the bottom-right corner, so a drag to the left stays on the monitor.
echo '{"fanBubbleCorner": "bottomRight"}' >"$(e2e_data_folder)/preferences.json"
e2e_start_mirvo
e2e_wait_for_note_windows 1 || e2e_fail "the note did not open"
window=$(e2e_note_window_titled Alpha)
e2e_wait_for_window_at_rest "$window"

bubbles() { xdotool search --all --onlyvisible --pid "$MIRVO_PID" --name '^Mirvo note bubble' 2>/dev/null || true; }
rail_windows() { xdotool search --all --onlyvisible --pid "$MIRVO_PID" --name '^Mirvo title rail' 2>/dev/null || true; }
window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
on_right() { local x _y w _h; read -r x _y w _h <<<"$(e2e_window_geometry "$1")"; [ "$x" -ge 1440 ] && [ $((x + w)) -le 2880 ]; }
on_left() { local x _y w _h; read -r x _y w _h <<<"$(e2e_window_geometry "$1")"; [ "$x" -ge 0 ] && [ $((x + w)) -le 1440 ]; }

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
    e2e_wait_for '[ -n "$(bubbles)" ] && ! window_shown "$window"' ||
        e2e_fail "the note did not fold into a bubble (bubbles: $(bubbles))"
    bubble=$(bubbles | head -n 1)
    e2e_wait_for_window_at_rest "$bubble"
}

collapse_from_rail
read -r bx by bw bh <<<"$(e2e_window_geometry "$bubble")"
[ "$bw" -eq 67 ] && [ "$bh" -eq 67 ] || e2e_fail "the bubble is $bw x $bh, not 67 x 67"
on_right "$bubble" || e2e_fail "the bubble at x $bx is not on the right monitor"

# Dragged by its middle, 150 px to the left in steps.
xdotool mousemove $((bx + 27)) $((by + 27)) mousedown 1
for step in 10 30 60 90 120 150; do xdotool mousemove $((bx + 27 - step)) $((by + 27)); done
xdotool mouseup 1
e2e_wait_for "[ \"\$(e2e_window_geometry $bubble | cut -d' ' -f1)\" = $((bx - 150)) ]" ||
    e2e_fail "the dragged bubble is at $(e2e_window_geometry "$bubble"), not 150 px left of $bx"
moved_x=$((bx - 150))
e2e_wait_for "jq -e --arg id '$note' '.bubbledNotes[]? | select(.noteID == \$id)' \"$(e2e_data_folder)/stacks.json\"" ||
    e2e_fail "stacks.json does not list the bubbled note: $(cat "$(e2e_data_folder)/stacks.json" 2>/dev/null)"

# A click brings the note back where it was, on the right monitor.
xdotool mousemove $((moved_x + 27)) $((by + 27)) click 1
e2e_wait_for 'window_shown "$window" && [ -z "$(bubbles)" ]' || e2e_fail "the click did not bring the note back"
e2e_wait_for_window_at_rest "$window"
on_right "$window" || e2e_fail "the note came back at $(e2e_window_geometry "$window"), not on the right"

collapse_from_rail
[ "$(e2e_window_geometry "$bubble" | cut -d' ' -f1)" = "$moved_x" ] ||
    e2e_fail "collapsed again at $(e2e_window_geometry "$bubble"), not at x $moved_x"
home=$(e2e_window_geometry "$bubble")

e2e_unplug_monitor_r
e2e_wait_for 'on_left "$bubble"' || e2e_fail "the bubble stayed at $(e2e_window_geometry "$bubble") with the right monitor gone"
e2e_plug_monitor_r
e2e_wait_for '[ "$(e2e_window_geometry "$bubble")" = "$home" ]' ||
    e2e_fail "the bubble is at $(e2e_window_geometry "$bubble"), not back home at $home"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
