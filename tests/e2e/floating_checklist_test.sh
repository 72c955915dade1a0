#!/usr/bin/env bash
# A floating checklist inserted from the note's panel: its first row takes the typing ("a",
# Return, "b", Return, "c", Escape) in that order, a click on the first box checks "a" and moves
# it below "c", a drag on the title band moves the panel 50 px right, and Ctrl+Z moves it back.
# notes.json holds all of it, and after SIGTERM and a new launch the panel shows its three rows
# again.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

checklist() { jq -c "[.notes[0].floatingChecklists // [] | .[] | $1]" "$(e2e_notes_file)"; }
checklist_count() { jq '.notes[0].floatingChecklists // [] | length' "$(e2e_notes_file)"; }
item_texts() { checklist '[.items[].text] | join(",")'; }
checked_items() { checklist '[.items[] | select(.isChecked) | .text] | join(",")'; }
stored_x() { jq '.notes[0].floatingChecklists[0].x' "$(e2e_notes_file)"; }
stored_y() { jq '.notes[0].floatingChecklists[0].y' "$(e2e_notes_file)"; }
# The runs of rows inked in the column of the boxes, "TOP BOTTOM HEIGHT" a line, below the
# panel's top at X Y (the text view starts at the window's corner): the title, one box a row,
# the footer's plus. Ink is what stands out from the panel at its left margin.
box_column_runs()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" "$1" "$2" <<'PY'
import struct, sys
path, x, y = sys.argv[1], int(float(sys.argv[2])), int(float(sys.argv[3]))
data = open(path, 'rb').read()
header = struct.unpack('>25I', data[:100])
header_size, width, height = header[0], header[4], header[5]
byte_order, bytes_per_line, ncolors = header[7], header[12], header[19]
pixels = data[header_size + ncolors * 12:]
def luma(cx, cy):
    o = cy * bytes_per_line + cx * 4
    b0, b1, b2, b3 = pixels[o:o + 4]
    r, g, b = (b2, b1, b0) if byte_order == 0 else (b1, b2, b3)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b
runs, top = [], None
for cy in range(max(y, 0), min(y + 600, height)):
    margin = luma(x + 8, cy)
    ink = any(abs(luma(cx, cy) - margin) > 30 for cx in range(x + 20, min(x + 48, width)))
    if ink and top is None:
        top = cy
    if not ink and top is not None:
        runs.append((top, cy - 1))
        top = None
for a, b in runs:
    print(a, b, b - a + 1)
PY
}
# The boxes among them: 23-point squares, their outline a pixel more.
boxes() { box_column_runs "$@" | awk '$3 >= 18 && $3 <= 30'; }

e2e_start_with_new_note
e2e_wait_for_window_at_rest "$note"
# Room for the panel to move 50 px right within the text column.
xdotool windowsize "$note" 520 600
e2e_wait_for "[ \"\$(e2e_window_geometry $note | cut -d' ' -f3)\" = 520 ]" ||
    e2e_fail "the note did not take its new width"
e2e_wait_for_window_at_rest "$note"

# The first row of the new checklist is in editing at once.
row_focused=$(e2e_launch_log_count "checklist text took the keyboard")
e2e_insert_floating_checklist "$note" 120 160
e2e_wait_for '[ "$(checklist_count)" = 1 ]' || e2e_fail "no checklist saved after Mirvo Style"
e2e_wait_for_keyboard "$note"
e2e_wait_for_log_after "$row_focused" "checklist text took the keyboard"
xdotool type --delay 60 "a"
xdotool key Return
xdotool type --delay 60 "b"
xdotool key Return
xdotool type --delay 60 "c"
xdotool key Escape
e2e_wait_for '[ "$(item_texts)" = "[\"a,b,c\"]" ]' || e2e_fail "the checklist holds $(item_texts)"
x0=$(stored_x)
y0=$(stored_y)

e2e_wait_for "[ \"\$(boxes $x0 $y0 | wc -l)\" -eq 3 ]" || e2e_fail "boxes drawn: $(box_column_runs "$x0" "$y0")"
read -r top bottom _ < <(boxes "$x0" "$y0" | head -n 1)
xdotool mousemove --window "$note" "$(jq -n "$x0 + 33.5 | floor")" $(((top + bottom) / 2)) click 1
e2e_wait_for '[ "$(checked_items)" = "[\"a\"]" ]' || e2e_fail "checked after the click: $(checked_items)"
# Completed items move to the bottom.
[ "$(item_texts)" = '["b,c,a"]' ] || e2e_fail "after the click the checklist holds $(item_texts)"

# The title band, away from its gear, drags the panel.
e2e_drag_by "$note" "$(jq -n "$x0 + 150 | floor")" "$(jq -n "$y0 + 20 | floor")" 50 0
e2e_wait_for "[ \"\$(stored_x)\" = \"$(jq -n "$x0 + 50")\" ]" ||
    e2e_fail "stored x $(stored_x) after the drag, was $x0"
[ "$(stored_y)" = "$y0" ] || e2e_fail "the drag moved y to $(stored_y)"
[ "$(checked_items)" = '["a"]' ] || e2e_fail "after the drag: $(checked_items)"

e2e_press ctrl+z
e2e_wait_for "[ \"\$(stored_x)\" = \"$x0\" ]" || e2e_fail "undo left x at $(stored_x)"
[ "$(checked_items)" = '["a"]' ] || e2e_fail "the undo took more than the move: $(checked_items)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(item_texts)" = '["b,c,a"]' ] || e2e_fail "after quit the checklist holds $(item_texts)"
[ "$(checked_items)" = '["a"]' ] || e2e_fail "after quit: $(checked_items)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"
e2e_wait_for "[ \"\$(boxes $x0 $y0 | wc -l)\" -eq 3 ]" ||
    e2e_fail "the relaunched panel shows $(box_column_runs "$x0" "$y0")"
[ "$(item_texts)" = '["b,c,a"]' ] || e2e_fail "after the relaunch: $(item_texts)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
