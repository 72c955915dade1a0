#!/usr/bin/env bash
# Dragging the knob of the note opacity slider in a note's context popover to the slider's left
# end: notes.json stores the lowest note opacity, 0.5, and (linked) the same text opacity.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
id=3E1C2B4A-7D6F-4E21-A0B9-5C8D7E6F1A2B
jq -n --arg id "$id" '{formatVersion: 3, notes: [
        {id: $id, text: "opacity", color: "yellow", opacity: 0.9, textOpacity: 0.9,
         isTextOpacityLinked: true, frame: [[300, 300], [320, 400]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"
e2e_open_note_panel "$note" 60 200

line=""
e2e_wait_for "line=\$(e2e_launch_log | grep -F -- 'context panel $E2E_PANEL row \"Note and text opacity\" at ' | tail -n 1); [ -n \"\$line\" ]" ||
    e2e_fail "the popover logged no note opacity slider"
read -r x y width height <<<"${line##* at }"
# The knob of 0.9 on 0.5 to 1 stands four fifths along the track.
knob_x=$((x + 8 + (width - 16) * 4 / 5))
middle_y=$((y + height / 2))
e2e_drag_by "$E2E_PANEL" "$knob_x" "$middle_y" -220 0

stored() { jq -r --arg id "$id" ".notes[] | select(.id == \$id) | .$1" "$(e2e_notes_file)" 2>/dev/null; }
e2e_wait_for '[ "$(stored opacity)" = 0.5 ]' ||
    e2e_fail "notes.json holds opacity $(stored opacity) after the drag, not 0.5"
[ "$(stored textOpacity)" = 0.5 ] || e2e_fail "the linked text opacity is $(stored textOpacity), not 0.5"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
