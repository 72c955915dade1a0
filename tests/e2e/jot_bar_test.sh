#!/usr/bin/env bash
# The jot bar under openbox. "Alpha" (viewed last) and "Beta" are open. Ctrl+J in Alpha opens a
# bar 642.6 wide with its input focused; typing "call the bank", Down (the list opens on Alpha),
# Down (Beta), Return (chosen) and Return (added) writes the line at the end of Beta, and the
# bar goes on its own within 2 s. Escape on a bar opened again hides it without writing
# anything; its draft becomes a note of its own when the program ends. Both are there after a
# relaunch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

jq -n '{formatVersion: 3, notes: [
        {id: "5A0E2C41-7A3D-4F19-9E62-1C8D4A7B3F51", text: "Alpha", color: "yellow",
         frame: [[80, 80], [300, 220]], isOpen: true, lastViewedAt: 700000002},
        {id: "5A0E2C41-7A3D-4F19-9E62-1C8D4A7B3F52", text: "Beta", color: "blue",
         frame: [[480, 80], [300, 220]], isOpen: true, lastViewedAt: 700000001}]}' \
    >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
alpha=$(e2e_wait_for_window '^Mirvo note: Alpha$')
e2e_wait_for_window_at_rest "$alpha"

bar_shown() { [ -n "$(e2e_windows_named '^Mirvo Jot Bar$')" ]; }
beta_has_jot() { e2e_stored_notes | grep -q '^E2E-MARKS text=Beta\(\\n\)*call the bank italic='; }

e2e_give_keyboard "$alpha"
e2e_press ctrl+j
bar=$(e2e_wait_for_window '^Mirvo Jot Bar$') || e2e_fail "Ctrl+J opened no jot bar"
e2e_wait_for_keyboard "$bar"
width=$(xdotool getwindowgeometry "$bar" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
[ "$width" -ge 642 ] && [ "$width" -le 643 ] || e2e_fail "the bar is $width wide, not 642.6"

xdotool type --delay 40 "call the bank"
e2e_press Down
e2e_press Down
e2e_press Return
e2e_press Return
started=$(e2e_now_us)
e2e_wait_for '! bar_shown' || e2e_fail "the bar stayed after the jot"
# The confirmation shows 1.6 s and fades in 0.2 s; idling would take 60 s. The bound leaves a
# busy machine room and still tells the two apart.
[ $(( $(e2e_now_us) - started )) -lt 10000000 ] || e2e_fail "the bar took over 10 s to go"
e2e_wait_for beta_has_jot || e2e_fail "Beta does not end in the jot: $(e2e_stored_notes | grep '^E2E-MARKS')"
e2e_stored_notes | grep -q '^E2E-MARKS text=Alpha italic=' || e2e_fail "Alpha changed too"

# Opened again, Escape hides it and writes nothing; the draft waits in the bar.
e2e_give_keyboard "$alpha"
e2e_press ctrl+j
e2e_wait_for bar_shown || e2e_fail "Ctrl+J did not open the bar a second time"
e2e_wait_for_keyboard "$bar"
xdotool type --delay 40 "unsent thought"
e2e_press Escape
e2e_wait_for '! bar_shown' || e2e_fail "Escape did not hide the bar"
[ "$(e2e_note_count)" -eq 2 ] || e2e_fail "Escape wrote the draft somewhere"

# Ending the program keeps the draft as a note of its own.
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes"
beta_has_jot || e2e_fail "the jot did not survive a relaunch"
e2e_stored_notes | grep -q '^E2E-MARKS text=unsent thought italic=' ||
    e2e_fail "the unsent draft was not kept: $(e2e_stored_notes | grep '^E2E-MARKS')"
e2e_stop_mirvo TERM
echo "PASS"
