#!/usr/bin/env bash
# A selected phrase given a reminder from the text's right-click menu: the reminders panel
# opens beside the note, Return adds the reminder anchored to the phrase and closes the panel,
# and after a relaunch the phrase is underlined in the reminder orange.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

anchored_reminder() {
    jq -r '.notes[] | . as $note | .reminders[]? | select(.anchor.textRange != null)
        | .anchor.textRange.anchorID as $id
        | ($note.textReminderAnchorPositions[]? | select(.anchorID == $id)
           | "\(.location) \(.length)")' "$(e2e_notes_file)" 2>/dev/null || true
}

e2e_start_with_new_note
xdotool type --delay 40 "call the dentist tomorrow"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)" 2>/dev/null)" = "call the dentist tomorrow" ]' ||
    e2e_fail "the typed note was not saved: $(jq -c '.notes[] | {text}' "$(e2e_notes_file)")"

# The line's ink, found before the selection recolours it.
xwd -id "$note" -silent >"$E2E_ROOT/typed.xwd"
read -r top bottom < <(e2e_analyse_screenshot "$E2E_ROOT/typed.xwd" 30 220 | awk '$1 == "ink" && $2 >= 30 {print $2, $3; exit}')
[ -n "$top" ] || e2e_fail "the typed text is not drawn"
line_y=$(((top + bottom) / 2))
first_x=$(python3 - "$E2E_ROOT/typed.xwd" "$top" "$bottom" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
top, bottom = int(sys.argv[2]), int(sys.argv[3])
paper = shot.luma(shot.width // 2, shot.height - 30)
inked = [x for x in range(4, shot.width - 40)
         if any(paper - shot.luma(x, y) > 120 for y in range(top, bottom + 1))]
if inked:
    print(inked[0])
PY
)
[ -n "$first_x" ] || e2e_fail "no ink on row $line_y"

# "call the dentist": the first sixteen characters.
e2e_press ctrl+Home
xdotool key --clearmodifiers --repeat 16 --delay 20 shift+Right
e2e_open_popup xdotool mousemove --window "$note" $((first_x + 6)) "$line_y" click 3
e2e_click_menu_row "$E2E_POPUP" "Set Reminder…"
e2e_wait_for_log "reminder panel opened for"
panel=""
e2e_wait_for 'panel=$(e2e_note_panel); [ -n "$panel" ]' || e2e_fail "no reminders panel shows"
e2e_wait_for_window_at_rest "$panel"
read -r note_x _ note_width _ <<<"$(e2e_window_geometry "$note")"
read -r panel_x _ _ _ <<<"$(e2e_window_geometry "$panel")"
[ "$panel_x" -ge $((note_x + note_width)) ] ||
    e2e_fail "the panel at x $panel_x is not beside the note at $note_x + $note_width"
e2e_wait_for_keyboard "$panel"

e2e_press Return
e2e_wait_for '[ "$(anchored_reminder)" = "0 16" ]' ||
    e2e_fail "no reminder anchored at 0, 16: $(jq -c '.notes[] | {reminders, textReminderAnchorPositions}' "$(e2e_notes_file)")"
e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "the panel stayed open after the save"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"
[ "$(anchored_reminder)" = "0 16" ] || e2e_fail "the anchor was lost in the relaunch"

# Under the phrase, not under "tomorrow": orange (red well above blue) near the line's foot.
underline() {
    xwd -id "$note" -silent >"$E2E_ROOT/relaunched.xwd"
    python3 - "$E2E_ROOT/relaunched.xwd" "$top" "$bottom" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
top, bottom = int(sys.argv[2]), int(sys.argv[3])
orange = [x for x in range(shot.width) for y in range(top, bottom + 8)
          if (lambda c: c[0] - c[2] > 90 and c[1] - c[2] > 30)(shot.rgb(x, y))]
print(f"{min(orange)} {max(orange)}" if orange else "none")
PY
}
e2e_wait_for 'read -r from to <<<"$(underline)"; [ "$from" != none ] && [ "$((to - from))" -gt 40 ]' ||
    e2e_fail "the phrase is not underlined in orange: $(underline)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
