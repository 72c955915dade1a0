#!/usr/bin/env bash
# Dictation without a sound server: Ctrl+Shift+D in a note says that dictation needs a
# microphone (not a speech model), and once the alert is answered the note has the keyboard
# again, so what is typed next lands in it without a click. notes.json holds it.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
# No sound server answers here, so there is no audio input.
export PULSE_SERVER="unix:$E2E_ROOT/no-sound-server"
e2e_start_window_manager
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8
e2e_start_with_new_note
stored_text() { jq -r '.notes[0].text // empty' "$(e2e_notes_file)" 2>/dev/null; }

xdotool type --delay 30 "Before "
e2e_wait_for '[ "$(stored_text)" = "Before " ]' || e2e_fail "the note took no text: $(stored_text)"
e2e_press ctrl+shift+d
e2e_wait_for_log "alert shown: dictation-start-failed"
e2e_launch_log_has "dictation could not start: Dictation needs a microphone" ||
    e2e_fail "the alert did not name the missing microphone: $(grep 'dictation could not start' "$(e2e_launch_log)")"
alert=$(e2e_windows_named '^Mirvo$' | head -n 1)
[ -n "$alert" ] || e2e_fail "the alert has no window"
e2e_give_keyboard "$alert"
e2e_press Return
e2e_wait_for '[ -z "$(e2e_windows_named "^Mirvo\$")" ]' || e2e_fail "Return left the alert open"

xdotool type --delay 30 "after"
e2e_wait_for '[ "$(stored_text)" = "Before after" ]' ||
    e2e_fail "the keys typed after the alert did not reach the note: $(stored_text)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(stored_text)" = "Before after" ] || e2e_fail "after quit: $(stored_text)"
echo "PASS"
