#!/usr/bin/env bash
# A footnote written in its balloon: "Paris" typed into a new note gets a footnote from "Add
# Footnote" in the text's right-click menu, whose balloon opens and takes "capital of France";
# Escape closes it. After a relaunch notes.json holds that footnote and the marker is drawn.
# A click on the marker opens the balloon again; "Remove", confirmed, leaves no footnote, and
# Ctrl+Z brings footnote and marker back. A click on another program's window closes an open
# balloon. Under openbox, where the balloon takes the keyboard as it would on a desktop.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

first_line() { e2e_first_text_line "$note"; }
footnotes() { jq -c '[.notes[0].inlineFootnotes // [] | .[].text]' "$(e2e_notes_file)"; }
balloon() { e2e_windows_named '^Footnote$'; }

# The centre of the marker, the ink right of the word, as "X Y" in the note window.
marker_centre()
{
    xwd -id "$note" -silent >"$E2E_ROOT/marker.xwd"
    python3 - "$E2E_ROOT/marker.xwd" "$text_right" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
after, luma = int(sys.argv[2]) + 3, shot.luma
paper = luma(shot.width // 2, shot.height - 30)
ink = [(x, y) for x in range(after, shot.width - 40) for y in range(56, shot.height // 2)
       if abs(paper - luma(x, y)) > 25]
if not ink:
    print('-1 -1')
    sys.exit()
xs, ys = [x for x, _ in ink], [y for _, y in ink]
print((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)
PY
}

marker_drawn() { [ "$(first_line | cut -d' ' -f3)" -gt $((text_right + 10)) ]; }

# Clicks the marker and waits for the balloon to show and take the keyboard.
open_balloon()
{
    local x y
    read -r x y <<<"$(marker_centre)"
    [ "$x" -ge 0 ] || e2e_fail "no marker drawn after the text"
    xdotool mousemove --window "$note" "$x" "$y" click 1
    e2e_wait_for '[ -n "$(balloon)" ]' || e2e_fail "a click on the marker opened no balloon"
    shown=$(balloon)
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $shown ]" ||
        e2e_fail "the balloon did not take the keyboard"
}

e2e_start_with_new_note
xdotool type --delay 40 "Paris"
e2e_wait_for '[ "$(first_line | cut -d" " -f1)" -ge 0 ]' || e2e_fail "the text is not drawn"
read -r _ _ text_right <<<"$(first_line)"
read -r top bottom _ <<<"$(first_line)"

# With the word selected the menu reads "Open in New Note", "Add Tally", "Add Rating", "Add
# Footnote"; the new footnote's balloon opens with the keyboard.
xdotool key --clearmodifiers ctrl+a
e2e_open_popup xdotool mousemove --window "$note" 30 $(((top + bottom) / 2)) click 3
xdotool key --delay 120 Down Down Down Down Return
e2e_wait_for '[ -n "$(balloon)" ]' || e2e_fail "Add Footnote opened no balloon"
shown=$(balloon)
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $shown ]" || e2e_fail "the new balloon did not take the keyboard"
xdotool type --delay 40 "capital of France"
xdotool key Escape
e2e_wait_for '[ -z "$(balloon)" ]' || e2e_fail "Escape left the balloon open"
e2e_wait_for '[ "$(footnotes)" = "[\"capital of France\"]" ]' || e2e_fail "stored footnotes: $(footnotes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"
e2e_wait_for marker_drawn || e2e_fail "the relaunched note shows no marker: $(first_line), text ended at $text_right"
[ "$(footnotes)" = '["capital of France"]' ] || e2e_fail "after the relaunch the footnotes are $(footnotes)"

# "Remove" sits at the balloon's bottom left, past the arrow strip when the arrow points left
# at the note.
open_balloon
read -r balloon_x _ _ balloon_h <<<"$(e2e_window_geometry "$shown")"
read -r note_x _ <<<"$(e2e_window_geometry "$note")"
remove_x=33
[ "$balloon_x" -gt "$note_x" ] && remove_x=$((remove_x + 9))
e2e_open_popup xdotool mousemove --window "$shown" "$remove_x" $((balloon_h - 29)) click 1
alert=$E2E_POPUP
[ "$(xdotool getwindowname "$alert")" != "Footnote" ] || e2e_fail "Remove did not ask first"
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $alert ]" || e2e_fail "the question did not take the keyboard"
xdotool key Return # its default button, "Remove"
e2e_wait_for '[ "$(footnotes)" = "[]" ]' || e2e_fail "after Remove the footnotes are $(footnotes)"
e2e_wait_for '! marker_drawn' || e2e_fail "the marker is still drawn after Remove: $(first_line)"

e2e_focus_note_text "$note"
xdotool key --clearmodifiers ctrl+z
e2e_wait_for '[ "$(footnotes)" = "[\"capital of France\"]" ]' || e2e_fail "Ctrl+Z left the footnotes $(footnotes)"
e2e_wait_for marker_drawn || e2e_fail "Ctrl+Z did not bring the marker back: $(first_line)"

# Another program's window: a click there closes the balloon.
xclock -geometry 120x120+1200+700 >/dev/null 2>&1 &
e2e_wait_for 'xdotool search --onlyvisible --class xclock' || e2e_fail "xclock did not show"
clock=$(xdotool search --onlyvisible --class xclock | head -n 1)
open_balloon
xdotool mousemove --window "$clock" 60 60 click 1
e2e_wait_for '[ -z "$(balloon)" ]' || e2e_fail "a click on another program left the balloon open"
[ "$(footnotes)" = '["capital of France"]' ] || e2e_fail "closing the balloon changed the footnotes: $(footnotes)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
