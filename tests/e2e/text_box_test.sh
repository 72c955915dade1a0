#!/usr/bin/env bash
# A text box inserted from the note's panel: a click into the empty box starts typing, "Hello"
# reaches notes.json, Escape ends the editing, a drag 60 px to the right moves the stored box,
# Ctrl+Z puts it back, and after SIGTERM and relaunch the box shows its text again.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

box() { jq -r ".notes[0].floatingTextBoxes[0].$1 // empty" "$(e2e_notes_file)"; }
box_count() { jq '.notes[0].floatingTextBoxes // [] | length' "$(e2e_notes_file)"; }
# Rows of ink inside the box's body, below its top margin.
box_ink()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd" &&
        e2e_analyse_screenshot "$E2E_ROOT/shot.xwd" "$1" "$2" "$3" |
        awk -v b="$4" '$1 == "ink" && $2 <= b {print $2, $3}'
}

e2e_start_with_new_note

# A right click below the text opens the note's popover; "Text Box" is on the last page of its
# insert grid, one turn back from the first.
e2e_open_note_panel "$note" 120 160
e2e_turn_insert_page "Previous insert options"
e2e_click_open_panel_button "Text Box"
e2e_wait_for '[ "$(box_count)" = 1 ]' || e2e_fail "no text box saved after Text Box"
x0=$(box x)
y0=$(box y)
[ "$(box width)" = 200 ] && [ "$(box height)" = 100 ] || e2e_fail "new box $(box width)x$(box height)"

# The text view fills the note's window, so the box's body lies at its stored place.
cx=$(printf '%.0f' "$(jq -n "$x0 + 100")")
cy=$(printf '%.0f' "$(jq -n "$y0 + 50")")
# With the note forward again after its panel, a click types into the empty box.
e2e_give_keyboard "$note"
xdotool mousemove --window "$note" "$cx" "$cy" click 1
xdotool type --delay 40 "Hello"
e2e_wait_for '[ "$(box text)" = Hello ]' || e2e_fail "stored text '$(box text)' after typing"
e2e_press Escape

e2e_drag_by "$note" "$cx" "$((cy + 20))" 60 0
x1=$(jq -n "$x0 + 60")
e2e_wait_for "[ \"\$(box x)\" = \"$x1\" ]" || e2e_fail "stored x $(box x) after the drag, was $x0"
[ "$(box y)" = "$y0" ] || e2e_fail "the drag moved y to $(box y)"
[ "$(box text)" = Hello ] || e2e_fail "the drag changed the text to '$(box text)'"

e2e_press ctrl+z
e2e_wait_for "[ \"\$(box x)\" = \"$x0\" ]" || e2e_fail "undo left x at $(box x)"
[ "$(box text)" = Hello ] || e2e_fail "undoing the move took the text: '$(box text)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(box text)" = Hello ] && [ "$(box x)" = "$x0" ] || e2e_fail "after quit: '$(box text)' at $(box x)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
left=$(printf '%.0f' "$(jq -n "$x0 + 14")")
top=$(printf '%.0f' "$(jq -n "$y0 + 14")")
e2e_wait_for "[ -n \"\$(box_ink $left $((left + 120)) $top $((top + 40)))\" ]" ||
    e2e_fail "the relaunched box shows no text"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS at the end"
echo "PASS"
