#!/usr/bin/env bash
# The tour on an empty data folder, walked by keyboard from the welcome window to its end,
# gives back the desktop its Spring lessons borrowed: the Welcome note is a painted window where
# it stood, in its own colour, the Spring gone, stacks.json without it; so after a relaunch. A
# jot typed on the Fan lesson's overview is kept in the centred note. SIGTERM or a crash in the
# Spring lesson of a later tour leaves nothing of it either: the relaunch shows the note's
# window where it stood and no bubble.
E2E_FIRST_LAUNCH=1
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray top

preferences="$(e2e_data_folder)/preferences.json"

# The most common colour of the middle of the window as it shows on screen, "r g b".
body_colour() {
    xwd -id "$1" -silent >"$E2E_ROOT/body.xwd" || return 1
    python3 - "$E2E_ROOT/body.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
counts = {}
for y in range(shot.height // 3, 2 * shot.height // 3):
    for x in range(shot.width // 4, 3 * shot.width // 4):
        colour = shot.rgb(x, y)
        counts[colour] = counts.get(colour, 0) + 1
print(*max(counts, key=counts.get))
PY
}
same_colour() {
    local r1 g1 b1 r2 g2 b2
    read -r r1 g1 b1 <<<"$1"
    read -r r2 g2 b2 <<<"$2"
    [ $(( (r1 - r2) ** 2 + (g1 - g2) ** 2 + (b1 - b2) ** 2 )) -le 48 ]
}
# "Quit Mirvo", the tray menu's last row: the user's own quit. A second SIGTERM would make the
# next launch say who closed the program, in an alert that takes the keyboard.
quit_from_tray() {
    e2e_open_tray_menu
    e2e_press Up Return
    e2e_wait_for e2e_mirvo_ended || e2e_fail "Quit Mirvo did not quit"
}
step_shown() { e2e_launch_log_count "tour step $1 "; }

next_by_key() {
    local shown
    shown=$(step_shown "$2")
    e2e_wait_for_window_at_rest "$callout"
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $callout ]" ||
        e2e_fail "step $1's callout does not hold the keyboard ($(xdotool getwindowfocus getwindowname))"
    e2e_press "${3:-Return}"
    e2e_wait_for "[ \"\$(step_shown $2)\" -gt $shown ]" ||
        e2e_fail "the keyboard did not bring step $2: $(e2e_launch_log | grep 'tour step' | tail -n 2)"
}
# The note's window is shown where it stood, in its colour, and nothing keeps a bubble of it.
expect_note_back() {
    e2e_wait_for 'note=$(e2e_windows_named "^Mirvo note: Welcome" | head -n 1); [ -n "$note" ]' ||
        e2e_fail "$1: the Welcome note is not a window (bubbles: $(e2e_note_bubbles | wc -l))"
    e2e_wait_for_window_at_rest "$note"
    [ "$(e2e_window_geometry "$note")" = "$place" ] ||
        e2e_fail "$1: the note stands at $(e2e_window_geometry "$note"), not $place"
    e2e_wait_for 'same_colour "$(body_colour "$note")" "$colour"' ||
        e2e_fail "$1: the note shows $(body_colour "$note"), not its colour $colour"
    e2e_wait_for '[ -z "$(e2e_note_bubbles)" ] && [ -z "$(e2e_windows_named "^Mirvo Spring")" ] &&
                  [ "$(e2e_windows_named "^Mirvo fan bubble" | wc -l)" -eq "$fan_bubbles" ]' ||
        e2e_fail "$1: a bubble or a Spring stayed: $(e2e_note_bubbles) $(e2e_windows_named '^Mirvo Spring')" \
                 "($(e2e_windows_named '^Mirvo fan bubble' | wc -l) Fan bubbles, $fan_bubbles before)"
    e2e_wait_for 'jq -e "(.spring == null) and ((.bubbledNotes // []) | length == 0)" "$(e2e_stacks_file)"' ||
        e2e_fail "$1: stacks.json keeps the lesson: $(e2e_stacks)"
}

e2e_start_mirvo
e2e_wait_for_log "welcome window on screen"
welcome=$(e2e_wait_for_window "^Welcome to Mirvo$")
e2e_activate "$welcome"
# Return goes through the welcome's pages and starts the tour on the last.
for page in 2 3; do
    e2e_press Return
    e2e_wait_for_log "welcome page $page of 3 shown"
done
e2e_press Return
e2e_wait_for_log "tour step 0 callout"
note=$(e2e_wait_for_window '^Mirvo note: Welcome')
callout=$(e2e_wait_for_window '^Mirvo tour$')
e2e_wait_for_window_at_rest "$note"
place=$(e2e_window_geometry "$note")
colour=$(body_colour "$note")
fan_bubbles=$(e2e_windows_named "^Mirvo fan bubble" | wc -l)
[ "$colour" != "0 0 0" ] || e2e_fail "the note shows black before the tour began"

for pair in "0 1" "1 2" "2 4" "4 5" "5 6" "6 7" "7 8" "8 9"; do next_by_key $pair; done
e2e_launch_log_has "tour step 8 callout: Mouse over the edge pill" || e2e_fail "the Spring lesson did not come"
# The Fan lesson's overview has the keyboard: a jot typed there goes into the centred note,
# the user's own, and Escape ends the lesson.
fan=$(e2e_wait_for_window '^Mirvo Full Picture$')
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $fan ]" || e2e_fail "the Fan does not hold the keyboard"
xdotool type --delay 40 "Practice jot"
e2e_press Return
e2e_wait_for 'jq -e "[.notes[] | select(.title == \"Welcome\" and (.text | contains(\"Practice jot\")))] | length == 1" "$(e2e_notes_file)"' ||
    e2e_fail "the jot typed on the Fan was not kept: $(jq -c '[.notes[] | .text]' "$(e2e_notes_file)")"
shown=$(step_shown 10)
e2e_press Escape
e2e_wait_for "[ \"\$(step_shown 10)\" -gt $shown ]" || e2e_fail "Escape did not end the Fan lesson"
# The tray step opens the tray menu, which takes the keyboard; Escape closes it and leaves the
# keyboard to the callout.
e2e_wait_for_log "tour tray callout beside the item at "
e2e_wait_for "python3 \"$E2E_LIB/keyboard_grabbed.py\"" || e2e_fail "the tray menu did not take the keyboard"
e2e_press Escape
next_by_key 10 12
next_by_key 12 14
next_by_key 14 15
# The closing panel ends the tour by itself.
e2e_wait_for 'jq -e ".hasSeenOnboarding == true" "$preferences"' || e2e_fail "the tour did not end"
expect_note_back "after the tour"

quit_from_tray
e2e_start_mirvo
e2e_wait_for_log "window manager started"
# The first launch after the tour offers sync, in an alert that holds the program and its tray
# item; Escape answers "Not Now".
e2e_wait_for_log "alert shown: Sync" || e2e_fail "no sync offer after the tour"
e2e_wait_for 'offer=$(xdotool getwindowfocus); [ "$(xdotool getwindowname "$offer")" = Mirvo ]' ||
    e2e_fail "the sync offer does not hold the keyboard ($(xdotool getwindowfocus getwindowname))"
e2e_press Escape
e2e_wait_for '! e2e_window_shown "$offer"' || e2e_fail "Escape did not answer the sync offer"
expect_note_back "after a relaunch"
quit_from_tray

# A tour ended by SIGNAL while the note is docked in the Spring; the next launch starts it again.
end_in_spring_lesson() {
    e2e_wait_for_log "tour step 0 callout" || e2e_fail "the tour did not start"
    note=$(e2e_wait_for_window '^Mirvo note: Welcome')
    callout=$(e2e_wait_for_window '^Mirvo tour$')
    for pair in "0 1" "1 2" "2 4" "4 5" "5 6" "6 7" "7 8"; do next_by_key $pair; done
    e2e_wait_for '[ -n "$(e2e_windows_named "^Mirvo reveal pill$")" ] && ! e2e_window_shown "$note"' ||
        e2e_fail "the Spring lesson did not dock the note"
    e2e_stop_mirvo "$1"
    jq -e '(.spring == null) and ((.bubbledNotes // []) | length == 0)' "$(e2e_stacks_file)" >/dev/null ||
        e2e_fail "SIG$1 in the lesson left it in stacks.json: $(e2e_stacks)"
    e2e_start_mirvo
    e2e_wait_for_log "tour step 0 callout" || e2e_fail "the tour did not start again"
    expect_note_back "after SIG$1 in the Spring lesson"
}
jq '.hasSeenOnboarding = false' "$preferences" >"$preferences.new" && mv "$preferences.new" "$preferences"
e2e_start_mirvo
end_in_spring_lesson TERM
# A crash in the lesson: the tour starts again at the next launch, and so the step after.
end_in_spring_lesson KILL
e2e_stop_mirvo TERM
echo "PASS"
