#!/usr/bin/env bash
# Words typed beside a checklist inserted from the panel of an empty note: Ctrl+Z takes them off
# the screen and out of notes.json, Ctrl+Shift+Z brings them back to both, and what is typed
# after that is saved and still there after the program quits.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

text() { jq -r '.notes[0].text' "$(e2e_notes_file)"; }
checklist_count() { jq '.notes[0].floatingChecklists // [] | length' "$(e2e_notes_file)"; }
shoot() { xwd -id "$note" -silent >"$E2E_ROOT/$1.xwd"; }
# How many pixel columns of two screenshots differ anywhere: a line of words spans many, the
# caret a few.
changed_columns()
{
    python3 - "$E2E_ROOT/$1.xwd" "$E2E_ROOT/$2.xwd" <<'PY'
import sys
from xwd import Screenshot
a, b = Screenshot(sys.argv[1]), Screenshot(sys.argv[2])
if (a.width, a.height) != (b.width, b.height):
    print(a.width + b.width)
    sys.exit()
print(sum(1 for x in range(a.width)
          if any(abs(a.luma(x, y) - b.luma(x, y)) > 60 for y in range(a.height))))
PY
}
# The note looks as it did in the named screenshot, but for the caret.
looks_as() { shoot now && [ "$(changed_columns now "$1")" -le 12 ]; }
# Takes the named screenshot once two in a row look alike.
shoot_at_rest()
{
    shoot "$1"
    e2e_wait_for "looks_as $1 || { cp '$E2E_ROOT/now.xwd' '$E2E_ROOT/$1.xwd'; false; }" ||
        e2e_fail "the note kept changing"
}

e2e_start_with_new_note
e2e_wait_for_window_at_rest "$note"
e2e_insert_floating_checklist "$note" 120 160
e2e_wait_for '[ "$(checklist_count)" = 1 ]' || e2e_fail "no checklist saved after Mirvo Style"

# A click far below the checklist ends the editing of its first row and puts the caret in the
# note's text.
read -r _ _ width height <<<"$(e2e_window_geometry "$note")"
xdotool mousemove --window "$note" $((width / 2)) $((height - 40)) click 1
shoot_at_rest empty
xdotool type --delay 40 "hello words"
e2e_wait_for '[ "$(text)" = "hello words" ]' || e2e_fail "notes.json holds '$(text)' after typing"
shoot_at_rest typed
[ "$(changed_columns typed empty)" -ge 40 ] || e2e_fail "the words do not show"

e2e_press ctrl+z
e2e_wait_for '[ -z "$(text)" ]' || e2e_fail "notes.json holds '$(text)' after the undo"
e2e_wait_for 'looks_as empty' || e2e_fail "the words stay on screen after the undo"

e2e_press ctrl+shift+z
e2e_wait_for '[ "$(text)" = "hello words" ]' || e2e_fail "notes.json holds '$(text)' after the redo"
e2e_wait_for 'looks_as typed' || e2e_fail "the redo did not bring the words back on screen"

xdotool type --delay 40 " again"
e2e_wait_for '[ "$(text)" = "hello words again" ]' ||
    e2e_fail "notes.json holds '$(text)' after typing on"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(text)" = "hello words again" ] || e2e_fail "after quitting notes.json holds '$(text)'"
[ "$(checklist_count)" = 1 ] || e2e_fail "after quitting $(checklist_count) checklists"
echo "PASS"
