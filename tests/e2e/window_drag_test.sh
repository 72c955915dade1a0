#!/usr/bin/env bash
# A note is moved by dragging the margin beside its text or the band above it; the text is
# right under that band, and a drag inside the text selects instead of moving the note.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "0B7E3C52-6A41-4F0D-9C1E-2D3F4A5B6C7D", text: "Milk and honey",
        color: "yellow", frame: [[200, 200], [300, 330]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
window=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"

read -r x0 y0 _ <<<"$(e2e_window_geometry "$window")"
e2e_drag_by "$window" 8 150 60 40
e2e_wait_for "[ \"\$(e2e_window_geometry $window | cut -d' ' -f1-2)\" = '$((x0 + 60)) $((y0 + 40))' ]" ||
    e2e_fail "dragged by the margin, the window stands at $(e2e_window_geometry "$window")"
e2e_wait_for '[ "$(jq -c ".notes[0].frame[0]" "$(e2e_notes_file)")" = "[260,160]" ]' ||
    e2e_fail "the stored origin is $(jq -c '.notes[0].frame[0]' "$(e2e_notes_file)")"

e2e_drag_by "$window" 150 12 -30 -20
e2e_wait_for "[ \"\$(e2e_window_geometry $window | cut -d' ' -f1-2)\" = '$((x0 + 30)) $((y0 + 20))' ]" ||
    e2e_fail "dragged by the top band, the window stands at $(e2e_window_geometry "$window")"

# Inside the text a drag selects: typing replaces the selection, and the window stays (the
# drag was taken before the typing, so once the text is stored any move it made is made).
read -r x1 y1 _ <<<"$(e2e_window_geometry "$window")"
e2e_drag_by "$window" 24 42 200 0
xdotool type --delay 30 "Tea"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = Tea ]' ||
    e2e_fail "the text is '$(jq -r '.notes[0].text' "$(e2e_notes_file)")' after typing over the selection"
[ "$(e2e_window_geometry "$window" | cut -d' ' -f1-2)" = "$x1 $y1" ] ||
    e2e_fail "a drag in the text moved the window to $(e2e_window_geometry "$window")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
