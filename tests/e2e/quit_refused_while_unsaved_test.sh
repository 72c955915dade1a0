#!/usr/bin/env bash
# A note that cannot be written keeps the program open: with the data folder read-only, SIGTERM
# is refused with the save alert; once the folder is writable again, SIGTERM saves and quits.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_press ctrl+alt+n
e2e_wait_for_window '^Mirvo note: ' >/dev/null
e2e_wait_for_note_count 1 || e2e_fail "the first note was not saved"

data=$(e2e_data_folder)
chmod a-w "$data"
e2e_press ctrl+alt+n
# Under load the second window was seen missing from the mapped ones once the failed save's
# alert was up; the log says when the note was shown.
e2e_wait_for '[ "$(grep -c "makeNewNote: presented" "$MIRVO_LOG")" -eq 2 ]' ||
    e2e_fail "no second note window"

# A save that failed before the signal may have put its own alert up first; alerts show one at
# a time, so each one in front is answered until the refusal shows.
quit_refusal_shown()
{
    grep -qF "alert shown: quit-refused:" "$MIRVO_LOG" && return 0
    local alert
    alert=$(xdotool search --onlyvisible --pid "$MIRVO_PID" --name '^Mirvo$' 2>/dev/null | head -n 1)
    if [ -n "$alert" ]; then
        xdotool key --window "$alert" Return
    fi
    return 1
}

kill -TERM "$MIRVO_PID"
e2e_wait_for_log "quit refused"
e2e_wait_until quit_refusal_shown || e2e_fail "no log line 'alert shown: quit-refused:'"
kill -0 "$MIRVO_PID" 2>/dev/null || e2e_fail "the program quit with a note unsaved"
[ "$(e2e_note_count)" -eq 1 ] || e2e_fail "the read-only folder took a write"
grep -q "Mirvo.lastExitWasClean=true" "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini" 2>/dev/null &&
    e2e_fail "a clean exit was recorded"

chmod u+w "$data"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS once writable"
[ "$(e2e_note_count)" -eq 2 ] || e2e_fail "the second note was not saved at quit"
grep -q "Mirvo.lastExitWasClean=true" "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini" ||
    e2e_fail "clean exit not recorded"
echo "PASS"
