#!/usr/bin/env bash
# Keys typed the moment the jot bar is asked for all reach it, in order. With an xclock in
# front, Ctrl+J or two taps of Meta are followed at once, by the same xdotool command, by a line
# typed before the bar has even shown; Return sends it, and "Alpha" ends in the whole line.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
source "$(dirname "$0")/lib/jot-kill-rounds.sh"
jot_kill_setup "$1"
jot_kill_launch

for round in 1 2 3 4 5 6; do
    line="early keys of round $round"
    e2e_wait_for jot_kill_activate_clock || e2e_fail "xclock did not become the active window"
    if [ $((round % 2)) -eq 1 ]; then
        xdotool key ctrl+j type --delay 15 "$line"
        e2e_wait_for '[ -n "$(jot_kill_bar)" ]' || e2e_fail "round $round: Ctrl+J opened no bar"
    else
        # Taps the X server stamped too long on a busy machine open nothing: the line then went
        # to the xclock, and the round is tried again.
        for attempt in 1 2 3; do
            xdotool key --delay 60 super super type --delay 15 "$line"
            e2e_wait_for '[ -n "$(jot_kill_bar)" ]' && break
        done
        [ -n "$(jot_kill_bar)" ] || e2e_fail "round $round: two taps of Meta opened no bar"
    fi
    e2e_wait_for_keyboard "$(jot_kill_bar)"
    xdotool key Return
    e2e_wait_for 'jot_kill_holds "$line" open' ||
        e2e_fail "round $round: Alpha did not take \"$line\": $(jq -c '[.notes[].text]' "$(e2e_notes_file)")"
    e2e_wait_for '[ -z "$(jot_kill_bar)" ]' || e2e_fail "round $round: the bar stayed"
done
e2e_stop_mirvo TERM
echo "PASS"
