#!/usr/bin/env bash
# With trayer as the tray host, a click on Mirvo's tray item opens its menu, and the keyboard
# reaches Help ▸ "Acknowledgements…" through the menu's own rows, which opens that window, and
# Help ▸ "Check for Updates…", which says updates are not ready.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v trayer >/dev/null || e2e_fail "trayer is not installed (scripts/install-deps.sh)"

# Ends with the display it draws on.
trayer --edge top --align right --widthtype request --height 24 >"$E2E_ROOT/trayer.log" 2>&1 &
e2e_wait_until xdotool search --class trayer || e2e_fail "trayer did not start: $(cat "$E2E_ROOT/trayer.log")"
e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"

# From the top: up to "Quit Mirvo", up to "Help", into it at "Mirvo Help", then down to
# "Check for Updates…".
e2e_open_tray_menu
e2e_press Up Up Right Down Return
e2e_wait_for_log "alert shown: updates-not-configured"

# A fresh run, without the alert: down past "Check for Updates…", "Restart Tour", "Send
# Feedback…" and "Save Diagnostics…" to the last.
e2e_stop_mirvo TERM
e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_open_tray_menu
e2e_press Up Up Right Down Down Down Down Down Return
e2e_wait_for_window '^Acknowledgements$' >/dev/null

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
