#!/usr/bin/env bash
# The fan's code mini copies its code. "Snippet" is closed and holds a Python code block
# "print(1)" in the Dracula theme; "Front" is open. Alt+F shows the Full Picture; Right steps to
# Snippet's card, whose code frame stands upright in the middle; a click on the copy button at
# the frame's top-trailing corner puts "print(1)" on the clipboard; Escape closes the fan.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

jq -n '{formatVersion: 3, notes: [
        {id: "3D1C5E7A-2B4F-4C6D-8E9A-0B1C2D3E4F51", text: "Front", color: "yellow",
         frame: [[80, 80], [250, 200]], isOpen: true, lastViewedAt: 700000002},
        {id: "3D1C5E7A-2B4F-4C6D-8E9A-0B1C2D3E4F52", text: "Snippet", color: "yellow",
         frame: [[380, 80], [250, 240]], isOpen: false, lastViewedAt: 700000001,
         floatingCodeBlocks: [{id: "3D1C5E7A-2B4F-4C6D-8E9A-0B1C2D3E4F53", language: "Python",
             codeTheme: "dracula", code: "print(1)", x: 10, y: 40, width: 200, height: 80}]}]}' \
    >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 1 open"
front=$(e2e_wait_for_window '^Mirvo note: Front$')
e2e_wait_for_window_at_rest "$front"

overview_shown() { [ -n "$(e2e_windows_named '^Mirvo Full Picture$')" ]; }
e2e_give_keyboard "$front"
e2e_toggle_full_picture alt+f
overview=$(e2e_wait_for_window '^Mirvo Full Picture$')
e2e_wait_for_window_at_rest "$overview"
e2e_wait_for_keyboard "$overview"
e2e_press Right

# Where the copy button of the upright Dracula frame is in the overview, as "x y": the middle
# of the light glyph in the frame's top-trailing corner. Fails while no frame stands upright,
# so a card still turning, or at the side of the fan, is not taken.
copy_button()
{
    xwd -id "$overview" -silent >"$E2E_ROOT/fan.xwd" || return 1
    python3 - "$E2E_ROOT/fan.xwd" <<'PY'
import sys
from xwd import Screenshot, luma
shot = Screenshot(sys.argv[1])
background = (0x28, 0x2A, 0x36)
def dark(x, y):
    return all(abs(a - b) <= 6 for a, b in zip(shot.rgb(x, y), background))
points = [(x, y) for y in range(0, shot.height, 2) for x in range(0, shot.width, 2) if dark(x, y)]
if len(points) < 200:
    sys.exit('no code frame in sight')
left, right = min(p[0] for p in points), max(p[0] for p in points)
top, bottom = min(p[1] for p in points), max(p[1] for p in points)
area = ((right - left) // 2 + 1) * ((bottom - top) // 2 + 1)
if len(points) < 0.85 * area:
    sys.exit('the code frame is turned')
if abs((left + right) / 2 - shot.width / 2) > shot.width / 8:
    sys.exit('the code frame is not on the middle card')
corner = [(x, y) for y in range(top, top + (bottom - top) // 2)
          for x in range(right - (right - left) // 5, right + 1)
          if luma(shot.rgb(x, y)) > luma(background) + 40]
if len(corner) < 4:
    sys.exit('no copy button in the corner')
print(round(sum(p[0] for p in corner) / len(corner)), round(sum(p[1] for p in corner) / len(corner)))
PY
}
# The same place in two looks in a row: the card has settled. The last look is kept in a file,
# since each look runs in a subshell of the wait.
last_look="$E2E_ROOT/copy-button-look"
steady_copy_button()
{
    local now
    now=$(copy_button) || return 1
    if [ "$now" = "$(cat "$last_look" 2>/dev/null)" ]; then
        echo "$now"
        return 0
    fi
    echo "$now" >"$last_look"
    return 1
}
# The card lifts and tilts after the pointer: aim, let it settle, and aim again until the
# pointer rests on the button.
place="" aimed=""
for _ in 1 2 3 4; do
    rm -f "$last_look"
    e2e_wait_for 'place=$(steady_copy_button)' || e2e_fail "no copy button in sight: $(copy_button 2>&1)"
    [ "$place" = "$aimed" ] && break
    xdotool mousemove --window "$overview" $place
    aimed=$place
done
xdotool mousemove --window "$overview" $place click 1

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
e2e_wait_for '[ "$(clipboard)" = "print(1)" ]' ||
    e2e_fail "the clipboard holds \"$(clipboard)\", not the code"
overview_shown || e2e_fail "the click on the copy button closed the fan"

e2e_press Escape
e2e_wait_for '! overview_shown' || e2e_fail "Escape did not close the Full Picture"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
