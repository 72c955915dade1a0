#!/usr/bin/env bash
# A colour code typed into a note shows a square of its colour just before its "#", and shows it
# again after the program quits and comes back; the square is drawn only, never stored.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_with_new_note
xdotool type --delay 40 "Blue #1E90FF "
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = "Blue #1E90FF " ]' ||
    e2e_fail "the typed text was not saved: $(jq -c '.notes' "$(e2e_notes_file)")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(jq -r '.notes[0].text' "$(e2e_notes_file)")" = "Blue #1E90FF " ] ||
    e2e_fail "the stored text changed: $(jq -r '.notes[0].text' "$(e2e_notes_file)")"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')

# Prints "square LEFT RIGHT TOP BOTTOM" for the pixels of the code's colour, then "ink X" for
# the first column of dark text right of the square on its rows and "before X" for the last
# one left of it.
swatch_in_screenshot()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot, luma
shot = Screenshot(sys.argv[1])
width, height, rgb = shot.width, shot.height, shot.rgb
blue = [(x, y) for y in range(height) for x in range(width)
        if all(abs(a - b) <= 6 for a, b in zip(rgb(x, y), (0x1E, 0x90, 0xFF)))]
if len(blue) < 40:
    sys.exit('only %d pixels of the colour' % len(blue))
left, right = min(x for x, _ in blue), max(x for x, _ in blue)
top, bottom = min(y for _, y in blue), max(y for _, y in blue)
print('square', left, right, top, bottom)
def dark(x, y):
    return luma(rgb(x, y)) < 110
rows = range(top, bottom + 1)
after = [x for x in range(right + 1, min(width, right + 40)) if any(dark(x, y) for y in rows)]
before = [x for x in range(max(0, left - 40), left) if any(dark(x, y) for y in rows)]
print('ink', after[0] if after else -1)
print('before', before[-1] if before else -1)
PY
}
e2e_wait_until swatch_in_screenshot || e2e_fail "no square of #1E90FF in the note: $(swatch_in_screenshot 2>&1)"
read -r _ left right top bottom < <(swatch_in_screenshot | awk '$1 == "square"')
ink=$(swatch_in_screenshot | awk '$1 == "ink" {print $2}')
before=$(swatch_in_screenshot | awk '$1 == "before" {print $2}')
[ $((right - left)) -ge 8 ] && [ $((bottom - top)) -ge 8 ] ||
    e2e_fail "the square is ${left}-${right} by ${top}-${bottom}"
[ "$ink" -gt "$right" ] && [ $((ink - right)) -le 10 ] ||
    e2e_fail "the \"#\" does not follow the square (square ends at $right, text at $ink)"
[ "$before" -ge 0 ] || e2e_fail "no text before the square"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the second SIGTERM"
echo "PASS"
