#!/usr/bin/env bash
# A shown note has a one-off reminder on the words "Call mom" while another program has the
# keyboard. When it fires, the words pulse: each frame repaints them alone, never the whole note.
# The pointer moving over the desktop ends the pulse, and from then on nothing repaints the note.
# The reminder and its mark are gone from notes.json.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

note_id=1A2B3C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D
anchor=5C1D2E3F-4A5B-4C6D-8E7F-9A0B1C2D3E4F
# Dates count seconds from 2001-01-01 00:00 UTC; due time enough after a slow launch.
due=$(($(date +%s) - 978307200 + 12))
mkdir -p "$(e2e_data_folder)"
jq -n --argjson due "$due" --arg id "$note_id" --arg anchor "$anchor" '{formatVersion: 3, notes: [
    {id: $id, title: "Errands", text: "Call mom\nBuy bread", color: "yellow",
     frame: [[100, 100], [330, 300]], isOpen: true,
     textReminderAnchorPositions: [{anchorID: $anchor, location: 0, length: 8}],
     reminders: [{id: "6D2E3F4A-5B6C-4D7E-9F8A-0B1C2D3E4F5A", nextFireDate: $due,
                  isEnabled: true, sound: "none", lastAudibleSound: "drop",
                  anchor: {textRange: {anchorID: $anchor}}, anchorTextPreview: "Call mom"}]}]}' \
    >"$(e2e_notes_file)"

QT_LOGGING_RULES="com.mirvo.app.Startup.info=true" e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: Errands')
e2e_wait_for_window_at_rest "$note"

# Another program takes the keyboard, so no caret blinks in the note.
e2e_start_clock_with_keyboard 200x200+1150+560

# The sizes painted in the note window since the log's line $1, one "width height" a line.
paints_since() {
    e2e_launch_log | tail -n "+$(($1 + 1))" |
        grep -oE "note window painted: ${note_id,,} \(paint [0-9]+, [0-9]+x[0-9]+\)" |
        sed -E 's/.*, ([0-9]+)x([0-9]+)\)/\1 \2/' || true
}
log_lines() { e2e_launch_log | wc -l; }

e2e_wait_for_log "reminder highlight: pulse anchor"
read -r _ _ width height <<<"$(e2e_window_geometry "$note")"
# What the first frames paint along with the surfacing has passed; then one second of pulse.
sleep 0.5
from=$(log_lines)
sleep 1
pulse=$(paints_since "$from")
[ "$(printf '%s\n' "$pulse" | grep -c .)" -ge 10 ] || e2e_fail "the words did not pulse: $pulse"
largest=$(printf '%s\n' "$pulse" | awk '{ if ($1 * $2 > max) max = $1 * $2 } END { print max + 0 }')
[ "$largest" -le $((width * height / 10)) ] ||
    e2e_fail "a frame of the pulse repainted $largest pixels of a ${width}x$height note"

# The user moves the pointer over the desktop: the pulse ends, and the note rests.
xdotool mousemove_relative -- -30 -20
e2e_wait_for_log "reminder pulse ended"
sleep 0.2
from=$(log_lines)
sleep 1
rest=$(paints_since "$from")
[ -z "$rest" ] || e2e_fail "the idle note painted again: $(printf '%s\n' "$rest" | wc -l) times"

state() { jq -c '.notes[0] | [(.reminders // [] | length), (.textReminderAnchorPositions // [] | length)]' \
    "$(e2e_notes_file)" 2>/dev/null || true; }
e2e_wait_for '[ "$(state)" = "[0,0]" ]' || e2e_fail "the reminder or its mark stayed: $(state)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
