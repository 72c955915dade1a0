#!/usr/bin/env bash
# The reminders panel's calendar under a window manager: from the hero's key stop Return opens
# the fine-tune rows, the panel grows to show the month, the down arrow moves the day a week on,
# and Return saves the reminder at the same time of day a week later, which a relaunch keeps.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL= TZ=UTC

reminder_dates() {
    jq -r '.notes[] | .reminders[]? | .nextFireDate | floor' "$(e2e_notes_file)" 2>/dev/null || true
}

e2e_start_with_new_note
xdotool type --delay 40 "pay the rent"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)" 2>/dev/null)" = "pay the rent" ]' ||
    e2e_fail "the typed note was not saved: $(jq -c '.notes[] | {text}' "$(e2e_notes_file)")"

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

e2e_press ctrl+Home
xdotool key --clearmodifiers --repeat 3 --delay 20 shift+Right
e2e_open_popup xdotool mousemove --window "$note" $((first_x + 6)) "$line_y" click 3
e2e_click_menu_row "$E2E_POPUP" "Set Reminder…"
e2e_wait_for_log "reminder panel opened for"
panel=""
e2e_wait_for 'panel=$(e2e_note_panel); [ -n "$panel" ]' || e2e_fail "no reminders panel shows"
e2e_wait_for_window_at_rest "$panel"
e2e_wait_for_keyboard "$panel"
read -r _ _ _ compact_height <<<"$(e2e_window_geometry "$panel")"

# The draft is fixed at its fire date, a quarter of an hour from now, when the rows open.
opened_at=$(($(date +%s) - 978307200))
e2e_press Right
e2e_press Return
e2e_wait_for 'read -r _ _ _ height <<<"$(e2e_window_geometry "$panel")"; [ "$height" -gt $((compact_height + 200)) ]' ||
    e2e_fail "the panel did not grow for the calendar: $(e2e_window_geometry "$panel"), was $compact_height high"
e2e_wait_for_window_at_rest "$panel"

e2e_press Down
e2e_press Return
e2e_wait_for '[ -n "$(reminder_dates)" ]' || e2e_fail "no reminder was saved"
saved=$(reminder_dates)
week=$((7 * 86400))
low=$((opened_at + week + 14 * 60 - 60))
high=$((opened_at + week + 15 * 60 + 60))
[ "$saved" -ge "$low" ] && [ "$saved" -le "$high" ] ||
    e2e_fail "the reminder fires at $saved, not a week and a quarter of an hour after $opened_at"
e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "the panel stayed open after the save"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
[ "$(reminder_dates)" = "$saved" ] || e2e_fail "the reminder changed in the relaunch: $(reminder_dates)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
