#!/usr/bin/env bash
# A word redacted from the text's right-click menu is stored redacted, a copy of the whole
# note reaches other programs with that word masked, and cutting the whole note and pasting it
# back gives the note back with the word still redacted.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

e2e_start_with_new_note
xdotool type --delay 40 "my secret pin"
e2e_wait_until e2e_stored_note_is "E2E-REDACTED text=my secret pin redacted=" ||
    e2e_fail "the typed note was not saved: $(e2e_stored_notes)"

# Double-click "secret" on the line of text: the middle of the line's ink between its two
# widest gaps, the spaces around the word. The mouse selection (PRIMARY) then holds the word.
xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
read -r top bottom < <(e2e_analyse_screenshot "$E2E_ROOT/shot.xwd" 30 220 | awk '$1 == "ink" && $2 >= 30 {print $2, $3; exit}')
[ -n "$top" ] || e2e_fail "the typed text is not drawn"
word_y=$(((top + bottom) / 2))
word_x=$(python3 - "$E2E_ROOT/shot.xwd" "$top" "$bottom" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
top, bottom = int(sys.argv[2]), int(sys.argv[3])
paper = shot.luma(shot.width // 2, shot.height - 30)
inked = [x for x in range(12, shot.width - 40)
         if any(paper - shot.luma(x, y) > 120 for y in range(top, bottom + 1))]
gaps = sorted(((b - a, a, b) for a, b in zip(inked, inked[1:]) if b - a > 1), reverse=True)[:2]
if len(gaps) == 2:
    (_, _, start), (_, end, _) = sorted(gaps, key=lambda gap: gap[1])
    print((start + end) // 2)
PY
)
[ -n "$word_x" ] || e2e_fail "no three words drawn on row $word_y"
printf '' | xclip -selection primary
xdotool mousemove --window "$note" "$word_x" "$word_y" click --repeat 2 --delay 80 1
e2e_wait_for '[ "$(xclip -selection primary -o 2>/dev/null)" = secret ]' ||
    e2e_fail "the double-click at $word_x,$word_y selected \"$(xclip -selection primary -o 2>&1)\""

# Right-click the selected word and choose "Redact", the last item of its menu.
e2e_open_popup xdotool mousemove --window "$note" "$word_x" "$word_y" click 3
xdotool key Up Return
e2e_wait_until e2e_stored_note_is "E2E-REDACTED text=my secret pin redacted=3+6" ||
    e2e_fail "\"secret\" was not stored redacted: $(e2e_stored_notes)"

masked='my ██████ pin'
xdotool key --clearmodifiers ctrl+a ctrl+c
e2e_wait_for "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = '$masked' ]" ||
    e2e_fail "the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"

xdotool key --clearmodifiers ctrl+a ctrl+x
e2e_wait_until e2e_stored_note_is "E2E-REDACTED text= redacted=" ||
    e2e_fail "the cut was not saved: $(e2e_stored_notes)"
xdotool key --clearmodifiers ctrl+v
e2e_wait_until e2e_stored_note_is "E2E-REDACTED text=my secret pin redacted=3+6" ||
    e2e_fail "the pasted note is not the one cut: $(e2e_stored_notes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_stored_note_is "E2E-REDACTED text=my secret pin redacted=3+6" ||
    e2e_fail "after quit: $(e2e_stored_notes)"
echo "PASS"
