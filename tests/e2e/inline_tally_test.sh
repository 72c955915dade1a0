#!/usr/bin/env bash
# A tally added from the "Insert" menu of the note's panel, opened by a right click on the text,
# and counted up with three clicks on its plus button is stored as the note's one inline tally with count 3, and shows again after SIGTERM
# and a new launch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

# The first line of text below the title strip: "TOP BOTTOM RIGHT", RIGHT being the rightmost
# column that holds anything but paper (the tally's plus sign once it is there).
first_line()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
width, height, luma = shot.width, shot.height, shot.luma
columns = range(12, width - 40)
paper = luma(width // 2, height - 30)
top = bottom = None
for y in range(56, height - 20):
    ink = any(abs(paper - luma(x, y)) > 120 for x in columns)
    if ink and top is None:
        top = y
    if top is not None and not ink:
        bottom = y - 1
        break
if top is None or bottom is None:
    print('-1 -1 -1')
    sys.exit()
right = max((x for x in columns for y in range(top - 4, bottom + 5)
             if abs(paper - luma(x, y)) > 25), default=-1)
print(top, bottom, right)
PY
}
tally_json() { jq -c '[.notes[0].inlineTallies // [] | .[] | .count]' "$(e2e_notes_file)"; }

e2e_start_with_new_note
xdotool type --delay 40 "Push-ups "
e2e_wait_for '[ "$(first_line | cut -d" " -f1)" -ge 0 ]' || e2e_fail "the text is not drawn"
read -r top bottom text_right <<<"$(first_line)"
middle=$(((top + bottom) / 2))

# A right click on the word opens the note's panel; "Add Tally" is third from the end of its
# "Insert" menu.
e2e_open_note_panel "$note" 30 "$middle"
e2e_open_popup e2e_click_open_panel_button 4
xdotool key --delay 120 Up Up Up Return
e2e_wait_for "[ \"\$(tally_json)\" = '[0]' ]" || e2e_fail "no tally stored: $(tally_json)"
e2e_wait_for "[ \"\$(first_line | cut -d' ' -f3)\" -gt $((text_right + 30)) ]" ||
    e2e_fail "no tally drawn after the text: $(first_line), text ended at $text_right"
read -r _ _ tally_right <<<"$(first_line)"

# The plus sign is the capsule's last ink (or the caret just after it): 3 points to its left
# lies inside the plus button.
for _ in 1 2 3; do
    xdotool mousemove --window "$note" $((tally_right - 3)) "$middle" click 1
    sleep 0.4
done
e2e_wait_for "[ \"\$(tally_json)\" = '[3]' ]" || e2e_fail "three clicks stored $(tally_json)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(tally_json)" = '[3]' ] || e2e_fail "after quit the tallies are $(tally_json)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for "[ \"\$(first_line | cut -d' ' -f3)\" -gt $((text_right + 30)) ]" ||
    e2e_fail "the relaunched note shows no tally after its text: $(first_line)"
[ "$(tally_json)" = '[3]' ] || e2e_fail "after the relaunch the tallies are $(tally_json)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
