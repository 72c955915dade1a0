#!/usr/bin/env bash
# The jot bar's double tap under openbox, with the jot bar on Control (the Meta key here) and
# the fan on Alt. With an xclock active, two quick taps of Meta open the bar with its input
# focused; "call the bank", Down, Down, Return and Return add the line to Beta. Opened again
# there, Escape hides it and the keyboard goes back to the xclock; two taps of Alt there open
# the fan.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclock >/dev/null || e2e_fail "xclock is not installed (scripts/install-deps.sh)"
e2e_start_window_manager

preferences="$(e2e_data_folder)/preferences.json"
jq '. + {schemaVersion: 4, jotDoubleTapModifier: "control", fanDoubleTapModifier: "option"}' "$preferences" \
    >"$preferences.new"
mv "$preferences.new" "$preferences"
jq -n '{formatVersion: 3, notes: [
        {id: "6B0E2C41-7A3D-4F19-9E62-1C8D4A7B3F51", text: "Alpha", color: "yellow",
         frame: [[80, 80], [300, 220]], isOpen: true, lastViewedAt: 700000002},
        {id: "6B0E2C41-7A3D-4F19-9E62-1C8D4A7B3F52", text: "Beta", color: "blue",
         frame: [[480, 80], [300, 220]], isOpen: true, lastViewedAt: 700000001}]}' \
    >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
alpha=$(e2e_wait_for_window '^Mirvo note: Alpha$')
e2e_wait_for_window_at_rest "$alpha"

e2e_start_clock_with_keyboard 200x200+1150+60
clock=$E2E_CLOCK

bar_shown() { [ -n "$(e2e_windows_named '^Mirvo Jot Bar$')" ]; }
beta_has_jot() { e2e_stored_notes | grep -q '^E2E-MARKS text=Beta\(\\n\)*call the bank italic='; }
# Two taps of the key, tried again while nothing shows: on a busy machine the X server can stamp
# a tap longer than 0.16 s when xdotool is held up between its press and release.
double_tap_until() {
    local key=$1 condition=$2 attempt deadline
    for attempt in 1 2 3; do
        xdotool key --delay 60 "$key" "$key"
        deadline=$(( $(e2e_now_us) + 2000000 ))
        while [ "$(e2e_now_us)" -lt "$deadline" ]; do
            eval "$condition" && return 0
            sleep 0.05
        done
    done
    return 1
}
fan_shown() { [ -n "$(e2e_windows_named '^Mirvo Full Picture$')" ]; }

double_tap_until super bar_shown || e2e_fail "two taps of Meta in xclock opened no bar"
bar=$(e2e_wait_for_window '^Mirvo Jot Bar$')
e2e_wait_for_keyboard "$bar"
xdotool type --delay 40 "call the bank"
e2e_press Down
e2e_press Down
e2e_press Return
e2e_press Return
e2e_wait_for '! bar_shown' || e2e_fail "the bar stayed after the jot"
e2e_wait_for beta_has_jot || e2e_fail "Beta does not end in the jot: $(e2e_stored_notes | grep '^E2E-MARKS')"

e2e_wait_for e2e_click_clock_unless_active || e2e_fail "xclock did not take the keyboard back"
double_tap_until super bar_shown || e2e_fail "two taps of Meta did not open the bar again"
e2e_wait_for_keyboard "$bar"
e2e_press Escape
e2e_wait_for '! bar_shown' || e2e_fail "Escape did not hide the bar"
e2e_wait_for "[ \"\$(xdotool getactivewindow)\" = $clock ]" ||
    e2e_fail "the keyboard did not go back to xclock ($clock): $(xdotool getactivewindow)"

double_tap_until alt fan_shown || e2e_fail "two taps of Alt did not open the fan"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
