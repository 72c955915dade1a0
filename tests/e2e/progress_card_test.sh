#!/usr/bin/env bash
# Two notes: A, closed, with a focus timer 4 s from the end of its phase, and B, open, with a
# progress card at 0 of 100. Two clicks on B's plus count 2, a drag of its bar to the right end
# gives the goal and Ctrl+Z takes the drag back; meanwhile A's window comes forward on its own
# within 6 s. After a quit and a relaunch notes.json holds A's timer in its short break, paused
# at its full 300 s, one session done and no run mark, and B's card at 2.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

# Dates in the notes file count seconds from 2001-01-01 00:00 UTC. The card is red, so its
# controls stand out from the paper in a screenshot.
ends=$(($(date +%s) - 978307200 + 4))
mkdir -p "$(e2e_data_folder)"
jq -n --argjson ends "$ends" '{formatVersion: 3, notes: [
    {id: "1D2E3F40-5162-4738-89AB-CDEF01234567", text: "Timed", color: "yellow",
     frame: [[100, 100], [330, 480]], isOpen: false,
     floatingFocusTimers: [{id: "2E3F4051-6273-4849-9ABC-DEF012345678", mode: "focus",
                            phase: "focus", runMark: $ends, autoStartBreaks: true,
                            finishSound: "none", x: 40, y: 60}]},
    {id: "3F405162-7384-495A-ABCD-EF0123456789", text: "Counting", color: "blue",
     frame: [[500, 100], [360, 480]], isOpen: true,
     floatingProgress: [{id: "40516273-8495-4A6B-BCDE-F01234567890", current: 0, target: 100,
                         customColorHex: "E01010", x: 40, y: 90}]}]}' >"$(e2e_notes_file)"

timer() { jq -c '.notes[] | select(.text == "Timed") | .floatingFocusTimers[0] |
                 {phase, pausedInterval, completedSessions, runMark}' "$(e2e_notes_file)"; }
amount() { jq '.notes[] | select(.text == "Counting") | .floatingProgress[0].current' \
               "$(e2e_notes_file)"; }

# The centre of the card's plus, in the note window: the right-most strongly red pixels of the
# card's lowest row of controls.
plus_centre()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
red = [(x, y) for y in range(shot.height) for x in range(shot.width)
       for r, g, b in [shot.rgb(x, y)] if r > 150 and g < 90 and b < 90]
if red:
    lowest = max(y for _, y in red)
    row = [(x, y) for x, y in red if y > lowest - 20]
    right = max(x for x, _ in row)
    icon = [(x, y) for x, y in row if x > right - 12]
    xs, ys = [x for x, _ in icon], [y for _, y in icon]
    print((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)
PY
}

e2e_start_mirvo
started=$(e2e_now_us)
# When A's window first shows, watched beside the clicks on B for at most 30 s.
(
    for _ in $(seq 300); do
        if [ -n "$(e2e_windows_named '^Mirvo note: Timed')" ]; then
            e2e_now_us >"$E2E_ROOT/a-forward"
            exit 0
        fi
        sleep 0.1
    done
) &
e2e_wait_for_log "window manager started: 2 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: Counting')
e2e_wait_for_window_at_rest "$note"
e2e_wait_for '[ -n "$(plus_centre)" ]' || e2e_fail "the progress card is not drawn"
read -r px py <<<"$(plus_centre)"
# B takes the keyboard from a click on its text below the card first, as A's window may come
# forward at any moment: a press on a card in a window that is not active only activates it.
focus_b()
{
    xdotool mousemove --window "$note" 150 440 click 1
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" || e2e_fail "B did not take the keyboard"
}

focus_b
xdotool mousemove --window "$note" "$px" "$py" click 1
e2e_wait_for '[ "$(amount)" = 1 ]' || e2e_fail "one click on plus stored $(amount)"
focus_b
xdotool mousemove --window "$note" "$px" "$py" click 1
e2e_wait_for '[ "$(amount)" = 2 ]' || e2e_fail "two clicks on plus stored $(amount)"

# The bar ends above the plus's right edge: 15 pt right of its centre and 39 pt up. A press on
# its empty track dragged past the end gives the goal.
bar_y=$((py - 39))
bar_end=$((px + 15))
focus_b
xdotool mousemove --window "$note" $((bar_end - 60)) "$bar_y" mousedown 1
for step in 20 40 60 80; do
    xdotool mousemove --window "$note" $((bar_end - 60 + step)) "$bar_y"
    sleep 0.05
done
xdotool mouseup 1
e2e_wait_for '[ "$(amount)" = 100 ]' || e2e_fail "the drag to the bar's end stored $(amount)"

focus_b
e2e_press ctrl+z
e2e_wait_for '[ "$(amount)" = 2 ]' || e2e_fail "Ctrl+Z left the card at $(amount)"

e2e_wait_for '[ -s "$E2E_ROOT/a-forward" ]' || e2e_fail "A's window did not come forward"
forward=$((($(cat "$E2E_ROOT/a-forward") - started) / 1000))
[ "$forward" -le 6000 ] || e2e_fail "A's window came forward only after $forward ms"

expected='{"phase":"shortBreak","pausedInterval":300,"completedSessions":1,"runMark":null}'
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(timer)" = "$expected" ] || e2e_fail "after the quit the timer is $(timer)"
[ "$(amount)" = 2 ] || e2e_fail "after the quit the card is at $(amount)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes"
e2e_stop_mirvo TERM
[ "$(timer)" = "$expected" ] || e2e_fail "after a relaunch the timer is $(timer)"
[ "$(amount)" = 2 ] || e2e_fail "after a relaunch the card is at $(amount)"
echo "PASS"
