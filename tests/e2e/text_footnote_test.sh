#!/usr/bin/env bash
# "Paris" typed into a new note, selected and given a footnote with "Add Footnote" from the
# text's right-click menu: notes.json holds one footnote, and after SIGTERM and a new launch the
# note still holds it and draws its marker after the word.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

# The first line of text below the title strip: "TOP BOTTOM RIGHT", RIGHT being the rightmost
# column that holds anything but paper.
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
footnote_count() { jq '.notes[0].inlineFootnotes // [] | length' "$(e2e_notes_file)"; }

e2e_start_with_new_note
xdotool type --delay 40 "Paris"
e2e_wait_for '[ "$(first_line | cut -d" " -f1)" -ge 0 ]' || e2e_fail "the text is not drawn"
read -r top bottom text_right <<<"$(first_line)"
middle=$(((top + bottom) / 2))

# With the word selected, the right click opens the selection's menu: "Open in New Note", then
# "Add Tally" and "Add Footnote".
xdotool key --clearmodifiers ctrl+a
e2e_open_popup xdotool mousemove --window "$note" 30 "$middle" click 3
xdotool key --delay 120 Down Down Down Return
e2e_wait_for '[ "$(footnote_count)" = 1 ]' || e2e_fail "no footnote stored: $(footnote_count)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(footnote_count)" = 1 ] || e2e_fail "after quit the footnotes are $(footnote_count)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for "[ \"\$(first_line | cut -d' ' -f3)\" -gt $((text_right + 10)) ]" ||
    e2e_fail "the relaunched note shows no marker after the text: $(first_line), text ended at $text_right"
[ "$(footnote_count)" = 1 ] || e2e_fail "after the relaunch the footnotes are $(footnote_count)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
