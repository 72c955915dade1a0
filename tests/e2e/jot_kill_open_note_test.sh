#!/usr/bin/env bash
# A jot the bar confirmed into an open note is on disk: ten rounds of opening the bar from
# another program (Ctrl+J, then two taps of Meta), typing at once, Return, and SIGKILL as soon
# as the confirmation shows; every line is in "Alpha" after the relaunch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
source "$(dirname "$0")/lib/jot-kill-rounds.sh"
jot_kill_setup "$1"
jot_kill_rounds open 10
echo "PASS"
