#!/usr/bin/env bash
# A note moves when grabbed by its rim and grows from its resize corner, keeping its top-left
# corner; notes.json follows both. Dragging the corner up past the note's top folds it to its
# band and keeps the size it had.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "5C0A1E2B-7D3F-4A6B-9E8C-1F2A3B4C5D6E", text: "Rim and corner",
        color: "yellow", frame: [[200, 200], [300, 330]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
window=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"

stored_frame() { jq -c '.notes[0].frame' "$(e2e_notes_file)"; }

read -r x0 y0 width height <<<"$(e2e_window_geometry "$window")"
# The left rim, 4 points in and well below the title band.
e2e_drag_by "$window" 4 200 100 0
e2e_wait_for "[ \"\$(e2e_window_geometry $window | cut -d' ' -f1-2)\" = '$((x0 + 100)) $y0' ]" ||
    e2e_fail "dragged by the rim, the window stands at $(e2e_window_geometry "$window")"
e2e_wait_for '[ "$(stored_frame)" = "[[300,200],[300,330]]" ]' ||
    e2e_fail "after the rim drag notes.json holds $(stored_frame)"

# The corner: 50 right and 50 down; the top edge stays, so the design origin goes down by 50.
e2e_drag_by "$window" $((width - 12)) $((height - 12)) 50 50
e2e_wait_for "[ \"\$(e2e_window_geometry $window)\" = '$((x0 + 100)) $y0 $((width + 50)) $((height + 50))' ]" ||
    e2e_fail "after the corner drag the window is $(e2e_window_geometry "$window")"
e2e_wait_for '[ "$(stored_frame)" = "[[300,150],[350,380]]" ]' ||
    e2e_fail "after the corner drag notes.json holds $(stored_frame)"

# Up past the top: the note folds to its band; the stored frame keeps its size.
e2e_drag_by "$window" $((width + 50 - 12)) $((height + 50 - 12)) 0 $((-height - 100))
e2e_wait_for '[ "$(jq -r ".notes[0].isCollapsed" "$(e2e_notes_file)")" = true ]' ||
    e2e_fail "the note did not collapse: $(jq -c '.notes[0]' "$(e2e_notes_file)")"
e2e_wait_for "[ \"\$(e2e_window_geometry $window | cut -d' ' -f4)\" -lt 60 ]" ||
    e2e_fail "the collapsed window is $(e2e_window_geometry "$window")"
[ "$(e2e_window_geometry "$window" | cut -d' ' -f1-2)" = "$((x0 + 100)) $y0" ] ||
    e2e_fail "the collapsed band moved to $(e2e_window_geometry "$window")"
[ "$(stored_frame)" = "[[300,150],[350,380]]" ] ||
    e2e_fail "collapsing changed the stored frame to $(stored_frame)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
