#!/usr/bin/env bash
# A first launch shows the welcome window over the held-back welcome note. The right arrow
# picks Dark and Escape skips the tour: both are saved, the window goes and the note comes
# forward; the next launch shows no welcome window.
E2E_FIRST_LAUNCH=1
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

preferences="$(e2e_data_folder)/preferences.json"

e2e_start_mirvo
e2e_wait_for_log "welcome window on screen"
e2e_wait_for_window "^Welcome to Mirvo$" >/dev/null || e2e_fail "no window titled Welcome to Mirvo"
welcome=$(e2e_windows_named "^Welcome to Mirvo$" | head -1)
e2e_activate "$welcome"
e2e_press Right
e2e_wait_for 'jq -e ".isDarkMode == true" "$preferences" >/dev/null 2>&1' ||
    e2e_fail "the dark preview was not saved"
e2e_press Escape
e2e_wait_for '[ -z "$(e2e_windows_named "^Welcome to Mirvo$")" ]' ||
    e2e_fail "the welcome window stayed after Escape"
e2e_wait_for 'jq -e ".isDarkMode == true and .hasSeenOnboarding == true and .hasChosenDefaultTheme == true" "$preferences" >/dev/null 2>&1' ||
    e2e_fail "the choices were not saved: $(cat "$preferences")"
e2e_wait_for '[ "$(e2e_note_windows | wc -l)" -eq 1 ]' || e2e_fail "the welcome note did not come forward"
e2e_stop_mirvo TERM

e2e_start_mirvo
e2e_wait_for_log "window manager started"
e2e_wait_for '[ "$(e2e_note_windows | wc -l)" -eq 1 ]' || e2e_fail "the welcome note was not reopened"
! e2e_launch_log_has "welcome window on screen" || e2e_fail "the welcome window came back"
e2e_stop_mirvo TERM
echo "PASS"
