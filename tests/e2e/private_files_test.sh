#!/usr/bin/env bash
# Every file and folder Mirvo keeps under its data, state and cache folders is its user's alone,
# after a crash report and Save Diagnostics too, and so is the saved zip, which without a
# desktop folder is offered in the home folder. A data folder an earlier version left open to
# others is closed at launch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray top

jq -n '{formatVersion: 3, notes: [{id: "7A1C0E55-2B3D-4F6A-8C9E-0D1E2F3A4B5C", text: "Private",
        color: "yellow", frame: [[300, 250], [300, 330]], isOpen: true}]}' >"$(e2e_notes_file)"
chmod 755 "$(e2e_data_folder)"
chmod 644 "$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_wait_for_window '^Mirvo note: ' >/dev/null
e2e_wait_for 'test -s "$XDG_STATE_HOME/Mirvo/CrashBreadcrumbs/current.json"' || e2e_fail "no breadcrumb session"
e2e_stop_mirvo SEGV

e2e_start_mirvo
e2e_wait_for_log "alert shown: Mirvo quit unexpectedly"
# The alert is the program's window of its name that is wider than the tray item.
alert_window() {
    local window
    for window in $(e2e_windows_named '^Mirvo$'); do
        [ "$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')" -gt 100 ] && echo "$window"
    done
    return 0
}
alert=""
e2e_wait_for 'alert=$(alert_window | head -n 1); [ -n "$alert" ]' || e2e_fail "the crash alert did not show"
e2e_give_keyboard "$alert"
e2e_press Escape
e2e_wait_for '[ -z "$(alert_window)" ]' || e2e_fail "the crash alert stayed"

# Help ▸ Save Diagnostics…: up to "Quit Mirvo", up to "Help", into it, down past "Mirvo Help",
# "Check for Updates…", "Restart Tour" and "Send Feedback…".
e2e_open_tray_menu
e2e_press Up Up Right Down Down Down Down Return
dialog=$(e2e_wait_for_window '^Save Diagnostics')
e2e_activate "$dialog"
e2e_press Return
zip=""
e2e_wait_for 'zip=$(find "$HOME" -maxdepth 1 -name "Mirvo Diagnostics *.zip" | head -n 1); [ -n "$zip" ]' ||
    e2e_fail "no diagnostics zip in the home folder: $(ls -la "$HOME")"
e2e_stop_mirvo TERM

open=$(find "$zip" "$(e2e_data_folder)" "$XDG_STATE_HOME/Mirvo" "$XDG_CACHE_HOME/Mirvo" \
    ! -type l -perm /077 -printf '%m %p\n')
[ -z "$open" ] || e2e_fail "open to others: $open"
[ -n "$(find "$XDG_STATE_HOME/Mirvo/CrashDiagnostics" -name '*.json')" ] || e2e_fail "no crash record was kept"
echo "PASS"
