#!/usr/bin/env bash
# The reminders panel opens on a reminder a quarter of an hour from now; "Every 2 Weeks" from its
# Repeat menu keeps that time of day, fourteen days on, and the reminder saved with Return
# repeats every fourteen days, as a relaunch still shows.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL= TZ=UTC

reminder() {
    jq -r '.notes[] | .reminders[]? | "\(.nextFireDate | floor) \(.recurrence // {} | tostring)"' \
        "$(e2e_notes_file)" 2>/dev/null || true
}

e2e_start_with_new_note
note=$(e2e_wait_for_window '^Mirvo note: ')
xdotool type --delay 40 "water the plants"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)" 2>/dev/null)" = "water the plants" ]' ||
    e2e_fail "the typed note was not saved"
# The words selected, and a right click on their line.
xwd -id "$note" -silent >"$E2E_ROOT/typed.xwd"
read -r top bottom < <(e2e_analyse_screenshot "$E2E_ROOT/typed.xwd" 30 220 | awk '$1 == "ink" && $2 >= 30 {print $2, $3; exit}')
[ -n "$top" ] || e2e_fail "the typed text is not drawn"
e2e_press ctrl+a
e2e_open_popup xdotool mousemove --window "$note" 60 $(((top + bottom) / 2)) click 3
# Seconds since 2001 before the panel opens: the reminder's time comes from the panel's clock, read
# at some moment from then until the save.
opened=$(($(date +%s) - 978307200))
e2e_click_menu_row "$E2E_POPUP" "Set Reminder…"
e2e_wait_for_log "reminder panel opened for"
panel=""
e2e_wait_for 'panel=$(e2e_note_panel); [ -n "$panel" ]' || e2e_fail "no reminders panel shows"
e2e_wait_for_window_at_rest "$panel"
e2e_wait_for_keyboard "$panel"

# The Repeat row goes by its value.
e2e_open_popup e2e_click_logged_row "reminder panel" "$panel" "Never"
e2e_click_menu_row "$E2E_POPUP" "Every 2 Weeks"
e2e_wait_for_keyboard "$panel"
e2e_press Return
e2e_wait_for '[ -n "$(reminder)" ]' || e2e_fail "no reminder was saved"
saved=$(($(date +%s) - 978307200))
read -r fires recurrence <<<"$(reminder)"
# The whole minute a quarter of an hour after a moment from the opening to the save, fourteen
# days on.
low=$(((opened + 14 * 86400 + 15 * 60) / 60 * 60))
high=$(((saved + 14 * 86400 + 15 * 60) / 60 * 60))
[ "$fires" -ge "$low" ] && [ "$fires" -le "$high" ] ||
    e2e_fail "the reminder fires at $fires, not fourteen days and a quarter of an hour after a moment from $opened to $saved"
[ "$(jq -r '.days._0' <<<"$recurrence")" = 14 ] ||
    e2e_fail "the reminder does not repeat every fourteen days: $recurrence"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
[ "$(reminder)" = "$fires $recurrence" ] || e2e_fail "the reminder changed in the relaunch: $(reminder)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
