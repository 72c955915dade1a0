#!/usr/bin/env bash
# A clicker and a running 60 s timer on a note, tried as a new user would: a click on an empty
# corner of the clicker selects it, "+" typed twice counts 2, its plus button 3, "Count By › 5"
# from the gear's menu sets the step, plus again counts 8 and Ctrl+Z takes that back. The
# timer, 3 s from its end at launch, runs out on screen. After a quit and a relaunch notes.json
# holds count 3, step 5, and the timer stopped at its 60 s with no run mark.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

# Dates in the notes file count seconds from 2001-01-01 00:00 UTC.
ends=$(($(date +%s) - 978307200 + 3))
mkdir -p "$(e2e_data_folder)"
jq -n --argjson ends "$ends" '{formatVersion: 3, notes: [
    {id: "3C2D1E0F-5A4B-4C6D-8E7F-9A0B1C2D3E4F", text: "", color: "yellow",
     frame: [[200, 100], [420, 560]], isOpen: true,
     floatingClickers: [{id: "4D3E2F1A-6B5C-4D7E-9F8A-0B1C2D3E4F5A", count: 0, step: 1,
                         x: 40, y: 80}],
     floatingFocusTimers: [{id: "5E4F3A2B-7C6D-4E8F-AA9B-1C2D3E4F5A6B", mode: "timer",
                            timerDuration: 60, runMark: $ends, finishSound: "none",
                            fadeBorderWhileRunning: false, x: 40, y: 240}]}]}' \
    >"$(e2e_notes_file)"

# The clicker is seeded as the program writes a new one, with its count and step.
clicker() { jq -c '.notes[0].floatingClickers[0] | {count, step}' "$(e2e_notes_file)"; }
timer() { jq -c '.notes[0].floatingFocusTimers[0] | {pausedInterval, runMark}' "$(e2e_notes_file)"; }

e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_wait_for_window_at_rest "$note"

# The text view fills the window: a card point (px, py) of the clicker, whose frame starts 6
# pt before its body at (40, 80), lies at (34 + px, 74 + py).
at() { echo $((34 + $1)) $((74 + $2)); }
click_at()
{
    # shellcheck disable=SC2046
    xdotool mousemove --window "$note" $(at "$1" "$2") click 1
}

# With the note forward, a click selects the card.
e2e_give_keyboard "$note"
click_at 10 100
xdotool type --delay 120 "++"
e2e_wait_for '[ "$(clicker)" = "{\"count\":2,\"step\":1}" ]' || e2e_fail "typed: $(clicker)"

# The plus button, right of the count.
click_at 151 67
e2e_wait_for '[ "$(clicker)" = "{\"count\":3,\"step\":1}" ]' || e2e_fail "plus: $(clicker)"

# The gear's menu: "Count By · 1" is its first item, 5 the third preset of its submenu.
e2e_open_popup click_at 168 20
xdotool key --delay 150 Down Right Down Down Return
e2e_wait_for '[ "$(clicker)" = "{\"count\":3,\"step\":5}" ]' || e2e_fail "Count By: $(clicker)"

click_at 151 67
e2e_wait_for '[ "$(clicker)" = "{\"count\":8,\"step\":5}" ]' || e2e_fail "plus by 5: $(clicker)"
e2e_press ctrl+z
e2e_wait_for '[ "$(clicker)" = "{\"count\":3,\"step\":5}" ]' || e2e_fail "undo: $(clicker)"

# The timer ran out on screen: stopped back at its duration.
e2e_wait_for '[ "$(timer)" = "{\"pausedInterval\":60,\"runMark\":null}" ]' ||
    e2e_fail "the timer is $(timer)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_stop_mirvo TERM
[ "$(clicker)" = '{"count":3,"step":5}' ] || e2e_fail "after a relaunch the clicker is $(clicker)"
[ "$(timer)" = '{"pausedInterval":60,"runMark":null}' ] ||
    e2e_fail "after a relaunch the timer is $(timer)"
echo "PASS"
