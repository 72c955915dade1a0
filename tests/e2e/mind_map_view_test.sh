#!/usr/bin/env bash
# A note seeded with a mind map of five ideas, one of them below the canvas: the map shows a
# box where its root idea lies, drawn apart from the card around it, and the fit button in the
# canvas's lower right corner, as the idea below does not fit. The wheel over the map pans it;
# the pan is stored without an undo step, so Ctrl+Z leaves it, and a relaunch shows the same.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

mkdir -p "$(e2e_data_folder)"
idea() { jq -n --arg id "$1" --arg parent "$2" --arg text "$3" --argjson x "$4" --argjson y "$5" \
    '{id: $id, text: $text, x: $x, y: $y} + (if $parent == "" then {} else {parentID: $parent} end)'; }
root=6A1B2C3D-0000-4000-8000-000000000001
ideas=$(jq -s . <(idea $root "" "Plan" 0 0) \
    <(idea 6A1B2C3D-0000-4000-8000-000000000002 $root "Goals" -90 60) \
    <(idea 6A1B2C3D-0000-4000-8000-000000000003 $root "Risks" 0 60) \
    <(idea 6A1B2C3D-0000-4000-8000-000000000004 $root "Dates" 90 60) \
    <(idea 6A1B2C3D-0000-4000-8000-000000000005 $root "Later" 0 400))
jq -n --argjson nodes "$ideas" '{formatVersion: 3, notes: [
    {id: "3C2D1E0F-5A4B-4C6D-8E7F-9A0B1C2D3E4F", text: "", color: "yellow",
     frame: [[200, 100], [420, 560]], isOpen: true,
     floatingMindMaps: [{id: "7B2C3D4E-1111-4222-8333-944455556666", title: "Plan",
                         nodes: $nodes, x: 40, y: 80, width: 300, height: 236,
                         panX: 0, panY: 0, zoom: 1, showsFrame: true}]}]}' \
    >"$(e2e_notes_file)"

# The text view starts at the window's corner: the body lies at (40, 80), its canvas from
# y 108 to 316 with its centre, where the root idea lies, at (190, 212).
pixel() {
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd" &&
        python3 - "$E2E_ROOT/shot.xwd" "$@" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
for x, y in zip(sys.argv[2::2], sys.argv[3::2]):
    print(*shot.rgb(int(x), int(y)))
PY
}
root_box=(172 212)
card=(60 300)
fit_button=(318 294)
paper=(380 500)
shows_map() {
    local shot
    shot=$(pixel "${root_box[@]}" "${card[@]}" "${fit_button[@]}" "${paper[@]}") || return 1
    local root_px card_px fit_px paper_px
    root_px=$(sed -n 1p <<<"$shot")
    card_px=$(sed -n 2p <<<"$shot")
    fit_px=$(sed -n 3p <<<"$shot")
    paper_px=$(sed -n 4p <<<"$shot")
    [ "$root_px" != "$card_px" ] && [ "$card_px" != "$paper_px" ] && [ "$fit_px" != "$card_px" ]
}

stored_pan() { jq '.notes[0].floatingMindMaps[0].panY' "$(e2e_notes_file)"; }
panned() { [ "$(stored_pan)" != 0 ]; }
pan=0

for launch in first relaunch; do
    e2e_start_mirvo
    e2e_wait_for_log "window manager started: 1 notes, 1 open"
    note=$(e2e_wait_for_window '^Mirvo note: ')
    e2e_wait_for_window_at_rest "$note"
    e2e_wait_for shows_map ||
        e2e_fail "$launch: root, card, fit button, paper: $(pixel "${root_box[@]}" "${card[@]}" "${fit_button[@]}" "${paper[@]}" | tr '\n' ',')"
    if [ "$launch" = first ]; then
        xdotool mousemove --window "$note" 190 212 click 5 click 5 click 5
        e2e_wait_for panned || e2e_fail "the wheel did not pan: panY $(stored_pan)"
        pan=$(stored_pan)
        # The text below the map takes the keyboard, as the map would not.
        xdotool mousemove --window "$note" 380 500 click 1
        e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" || e2e_fail "the note did not take the keyboard"
        e2e_press ctrl+z
        e2e_wait_until_files_settle
    fi
    e2e_stop_mirvo TERM
    [ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "$launch: exit status $MIRVO_EXIT_STATUS"
    [ "$(stored_pan)" = "$pan" ] || e2e_fail "$launch: panY $(stored_pan), panned to $pan"
done
[ "$(jq '.notes[0].floatingMindMaps[0].nodes | length' "$(e2e_notes_file)")" = 5 ] ||
    e2e_fail "the map lost ideas: $(jq -c '.notes[0].floatingMindMaps' "$(e2e_notes_file)")"
echo "PASS"
