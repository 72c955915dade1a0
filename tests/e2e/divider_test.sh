#!/usr/bin/env bash
# A divider inserted from the "Divider" button of the note's popover grid, which closes the
# popover, and dragged down into the text: the stored y
# grows by the drag, the line it covers moves below it, undo and redo move it back and forth,
# it keeps its place through SIGTERM and relaunch, Ctrl+C copies it, and Delete removes it from
# notes.json.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

# Below the note's title strip: its title and hairline are no lines of the text.
screenshot() { xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd" && e2e_analyse_screenshot "$E2E_ROOT/shot.xwd" 40 220 56; }
rule_row() { screenshot | awk '$1 == "rule" {print $2}'; }
ink_runs() { screenshot | awk '$1 == "ink" {print $2, $3}'; }
stored_y() { jq -r '.notes[0].floatingDividers[0].y // empty' "$(e2e_notes_file)"; }
divider_count() { jq '.notes[0].floatingDividers // [] | length' "$(e2e_notes_file)"; }

e2e_start_with_new_note
xdotool type --delay 30 "first line"
xdotool key Return
xdotool type --delay 30 "second line"
xdotool key Return
xdotool type --delay 30 "third line"
e2e_wait_for '[ "$(ink_runs | wc -l)" -eq 3 ]' || e2e_fail "three lines not drawn: $(ink_runs)"
lines_before=$(ink_runs)

# A right click below the text opens the note's popover; "Divider" is on the grid's first page.
e2e_click_note_panel_button "$note" 120 160 "Divider"
e2e_wait_for '[ "$(divider_count)" = 1 ]' || e2e_fail "no divider saved after Divider"
e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "the popover stayed open after Divider"
y0=$(stored_y)
e2e_wait_for '[ "$(rule_row)" -ge 0 ]' || e2e_fail "the divider is not drawn"
rule0=$(rule_row)

# Drag the rule 40 px down in small steps.
xdotool mousemove --window "$note" 130 "$rule0" mousedown 1
for step in 5 10 15 20 25 30 35 40; do
    xdotool mousemove --window "$note" 130 $((rule0 + step))
    sleep 0.03
done
xdotool mouseup 1
e2e_wait_for "[ \"\$(stored_y)\" = \"$(jq -n "$y0 + 40")\" ]" ||
    e2e_fail "stored y $(stored_y) after the drag, was $y0"
rule1=$((rule0 + 40))
# Selected, the outline drawn around the rule starts a few pixels above its hairline.
e2e_wait_for "[ \"\$(rule_row)\" -ge $((rule1 - 5)) ] && [ \"\$(rule_row)\" -le $rule1 ]" ||
    e2e_fail "the rule is drawn at $(rule_row), not $rule1"
# No text under the rule, and the line it covered now lies below it.
lines_after=$(ink_runs)
echo "$lines_after" | awk -v r="$rule1" '$1 <= r + 2 && $2 >= r - 2 {exit 1}' ||
    e2e_fail "text drawn through the rule at $rule1: $lines_after"
[ "$lines_after" != "$lines_before" ] || e2e_fail "no line moved for the rule: $lines_after"
[ "$(echo "$lines_after" | awk -v r="$rule1" '$1 > r' | wc -l)" -ge 1 ] ||
    e2e_fail "no line below the rule: $lines_after"

e2e_press ctrl+z
e2e_wait_for "[ \"\$(stored_y)\" = \"$y0\" ]" || e2e_fail "undo left y at $(stored_y)"
e2e_press ctrl+shift+z
e2e_wait_for "[ \"\$(stored_y)\" = \"$(jq -n "$y0 + 40")\" ]" || e2e_fail "redo left y at $(stored_y)"
y1=$(stored_y)

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(stored_y)" = "$y1" ] || e2e_fail "after quit the stored y is $(stored_y)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for "[ \"\$(rule_row)\" = $rule1 ]" || e2e_fail "relaunched rule at $(rule_row), was $rule1"

e2e_click_floating_object "$note" 130 "$rule1"
# Selected, Ctrl+C puts the divider alone on the clipboard: its own format, no text.
xdotool key --clearmodifiers ctrl+c
e2e_wait_for "xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qxF com.mirvo.floatingDivider" ||
    e2e_fail "no divider on the clipboard: $(xclip -selection clipboard -t TARGETS -o 2>&1 | tr '\n' ' ')"
xclip -selection clipboard -t TARGETS -o | grep -qx 'text/plain.*\|UTF8_STRING' &&
    e2e_fail "the divider's copy offers text"
xdotool key Delete
e2e_wait_for '[ "$(divider_count)" = 0 ]' || e2e_fail "Delete left the divider in notes.json"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS at the end"
echo "PASS"
