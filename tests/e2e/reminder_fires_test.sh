#!/usr/bin/env bash
# A closed note "Call the bank" has a reminder due a few seconds after launch, while another
# program has the keyboard: the note comes forward by itself, above the others and on every
# desktop, dunst on the session bus shows "Call the bank" / "Full note reminder", and the one-off
# reminder is gone from notes.json; having opened, it fades in whole. Choosing the
# notification's action brings the note to the front; a click into it makes it an ordinary
# window again.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
command -v xclock >/dev/null || e2e_skip "xclock is not installed (scripts/install-deps.sh)"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_notification_service

E2E_SERVICE_PIDS=()
reminder_cleanup()
{
    local pid
    for pid in "${E2E_SERVICE_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    e2e_cleanup
}
trap reminder_cleanup EXIT

# Another program has the keyboard when the reminder goes off (xclock takes it only when asked
# to: by default it refuses input, and the keyboard would stay with Mirvo's note).
xclock -xrm 'xclock.input: true' -geometry 120x120+1200+700 >/dev/null 2>&1 &
E2E_SERVICE_PIDS+=($!)
e2e_wait_for 'xdotool search --onlyvisible --class xclock' || e2e_fail "xclock did not show"
other=$(xdotool search --onlyvisible --class xclock | head -n 1)

# Dates count seconds from 2001-01-01 00:00 UTC; the reminder is due 12 s from now, time enough
# for a slow launch to publish it and give the keyboard back to the other program first.
due_unix=$(($(date +%s) + 12))
due=$((due_unix - 978307200))
mkdir -p "$(e2e_data_folder)"
jq -n --argjson due "$due" '{formatVersion: 3, notes: [
    {id: "6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", title: "Call the bank", text: "Account 42",
     color: "yellow", frame: [[100, 100], [330, 480]], isOpen: false,
     reminders: [{id: "7A2B3C4D-5E6F-4B7C-9D8E-0F1A2B3C4D5E", nextFireDate: $due,
                  isEnabled: true, sound: "none", lastAudibleSound: "drop"}]},
    {id: "8B3C4D5E-6F7A-4C8D-AE9F-1A2B3C4D5E6F", text: "Open", color: "blue",
     frame: [[500, 100], [330, 480]], isOpen: true}]}' >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 1 open"
# The open note may take the keyboard as it shows; the other program takes it back before the
# reminder is due.
e2e_wait_for_note_windows 1 || e2e_fail "the open note did not show"
e2e_wait_for 'xdotool windowactivate "$other" 2>/dev/null; [ "$(xdotool getactivewindow)" = "$other" ]' ||
    e2e_fail "the other program did not get the keyboard back: $(xdotool getactivewindow) is active"
[ "$(date +%s)" -lt "$due_unix" ] || e2e_fail "the launch took longer than the reminder's lead"
e2e_wait_for_note_windows 2 || e2e_fail "the reminded note did not come forward"

e2e_wait_for_log "reminder highlight: pulse whole note"
reminders() { jq -c '.notes[] | select(.title == "Call the bank") | .reminders // []' "$(e2e_notes_file)"; }
e2e_wait_for '[ "$(reminders)" = "[]" ]' || e2e_fail "the one-off reminder stayed: $(reminders)"

# The notification stays until it is answered; its action brings the note to the front, and
# then dunst keeps it in its history.
e2e_wait_for '[ "$(dunstctl count displayed)" -eq 1 ]' ||
    e2e_fail "dunst shows no notification: $(cat "$E2E_ROOT/dunst.log")"
note=$(e2e_note_window_titled "Call the bank")
[ -n "$note" ] || e2e_fail "no window of the reminded note"
# It faded in from clear and ends whole.
opacity() { xprop -id "$note" _NET_WM_WINDOW_OPACITY; }
e2e_wait_for 'opacity | grep -q "= 4294967295$"' || e2e_fail "the surfaced note did not fade in whole: $(opacity)"
# Surfaced: above the other windows and on every desktop.
above() { xprop -id "$note" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
desktop_hint() { xprop -id "$note" _NET_WM_DESKTOP | awk '{print $NF}'; }
e2e_wait_for above || e2e_fail "the surfaced note is not above the others: $(xprop -id "$note" _NET_WM_STATE)"
e2e_wait_for '[ "$(desktop_hint)" = 4294967295 ]' ||
    e2e_fail "the surfaced note is not on every desktop: $(desktop_hint)"
xdotool windowactivate --sync "$other" 2>/dev/null || true
dunstctl action 0
e2e_wait_for '[ "$(xdotool getactivewindow)" = "$note" ]' ||
    e2e_fail "the notification's action did not bring the note to the front"
# The fired one-off is gone: the note flashes once.
e2e_wait_for_log "reminder highlight: one-shot whole note"
history() { dunstctl history | jq -r '.data[0][] | "\(.summary.data) / \(.body.data)"'; }
e2e_wait_for 'history | grep -qxF "Call the bank / Full note reminder"' ||
    e2e_fail "dunst's history holds no reminder: $(history)"

# A click into the note ends the surfacing: it is an ordinary window again.
read -r x y w h <<<"$(e2e_window_geometry "$note")"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
e2e_wait_for '! above' || e2e_fail "a click into the note left it above the others"
e2e_wait_for '[ "$(desktop_hint)" != 4294967295 ]' || e2e_fail "a click into the note left it on every desktop"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
