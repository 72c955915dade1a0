#!/usr/bin/env bash
# The jot bar never takes keys while an application-modal alert of ours is up. After a run killed
# with SIGKILL the next launch offers a crash report; with an xclock given the keyboard, Ctrl+J
# opens no bar (it waits), and "send it now" and Return typed in the xclock reach neither the
# alert nor a window it would open. Once the alert is answered with Escape ("Not Now") the bar
# opens with the keyboard and its line goes into "Alpha".
source "$(dirname "$0")/lib/mirvo-e2e.sh"
source "$(dirname "$0")/lib/jot-kill-rounds.sh"
jot_kill_setup "$1"

jot_kill_launch
e2e_stop_mirvo KILL
# Hung at the pointer over no note of ours, the report is modal to the whole program.
xdotool mousemove --window "$jot_kill_clock" 100 100
e2e_start_mirvo
e2e_wait_for_log "alert shown: Mirvo quit unexpectedly"
alert=$(e2e_wait_for_window '^Mirvo$')
e2e_wait_for jot_kill_activate_clock || e2e_fail "xclock did not become the active window"
before=$(e2e_visible_windows)

xdotool key ctrl+j
e2e_wait_for_log "jot bar waits for the alert on screen"
xdotool type --delay 15 "send it now"
xdotool key Return
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $jot_kill_clock ]" ||
    e2e_fail "the keyboard left the xclock: $(xdotool getwindowfocus)"
[ -z "$(jot_kill_bar)" ] || e2e_fail "a bar opened over the alert"
[ "$(e2e_visible_windows)" = "$before" ] ||
    e2e_fail "the keys opened or closed windows: $(e2e_windows_other_than "$before")"
xdotool getwindowname "$alert" >/dev/null 2>&1 || e2e_fail "the keys answered the alert"

e2e_give_keyboard "$alert"
e2e_press Escape
e2e_wait_for '[ -n "$(jot_kill_bar)" ]' || e2e_fail "the bar did not open once the alert went"
bar=$(jot_kill_bar)
e2e_wait_for_keyboard "$bar"
xdotool type --delay 15 "after the alert"
xdotool key Return
e2e_wait_for 'jot_kill_holds "after the alert" open' ||
    e2e_fail "the line did not reach Alpha: $(jq -c '[.notes[].text]' "$(e2e_notes_file)")"
! grep -q "send it now" "$(e2e_notes_file)" || e2e_fail "the keys typed under the alert were kept"
e2e_stop_mirvo TERM
echo "PASS"
