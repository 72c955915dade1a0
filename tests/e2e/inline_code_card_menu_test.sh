#!/usr/bin/env bash
# A note seeded with a code block inside its text: the card's menu gives it the language Python,
# then deletes it, and Ctrl+Z brings it back. A double-click on the card opens its editor, where
# "if x:" and Return start the new line with four spaces. After quitting and launching again
# notes.json still holds the block, in Python, with that code.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

block_id=0C0A1E2B-7D3F-4A6B-9E8C-1F2A3B4C5D82
mkdir -p "$(e2e_data_folder)"
# A bare U+FFFC in stored text takes the first listed block on load.
jq -n --arg id "$block_id" '{formatVersion: 3, notes: [{id: "0C0A1E2B-7D3F-4A6B-9E8C-1F2A3B4C5D81",
        text: "\ufffc\nafter", color: "yellow", frame: [[100, 100], [520, 400]], isOpen: true,
        codeBlocks: [{id: $id, code: "x = 1\nprint(x)"}]}]}' >"$(e2e_notes_file)"

# "id language" of each stored inline block, one a line.
stored_blocks() { jq -r '.notes[0].codeBlocks // [] | .[] | "\(.id) \(.language // "auto")"' "$(e2e_notes_file)"; }
blocks_are() { [ "$(stored_blocks 2>/dev/null)" = "$1" ]; }
stored_code() { jq -r '.notes[0].codeBlocks[0].code' "$(e2e_notes_file)"; }
code_is_typed() { [ "$(jq '.notes[0].codeBlocks[0].code == "if x:\n    "' "$(e2e_notes_file)")" = true ]; }

# "left top right bottom" of the card: the rows of the note's screenshot that differ from the
# paper at their left edge (the paper shades from top to bottom) across more than 200 columns.
card_box()
{
    xwd -id "$E2E_NOTE" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
rows = []
for y in range(40, shot.height - 20):
    paper = shot.rgb(8, y)
    xs = [x for x in range(shot.width)
          if sum(abs(a - b) for a, b in zip(shot.rgb(x, y), paper)) > 36]
    if len(xs) > 200:
        rows.append((y, xs[0], xs[-1]))
if len(rows) < 60:
    sys.exit('no card: %d wide rows' % len(rows))
print(min(r[1] for r in rows), rows[0][0], max(r[2] for r in rows), rows[-1][0])
PY
}

# Opens the card's menu with a right click on its middle; the menu's window goes to E2E_POPUP.
open_card_menu()
{
    local left top right bottom
    read -r left top right bottom <<<"$(card_box)"
    e2e_open_popup xdotool mousemove --window "$E2E_NOTE" $(((left + right) / 2)) $(((top + bottom) / 2)) click 3
}

e2e_start_on_seeded_note
e2e_wait_until card_box || e2e_fail "the card is not drawn: $(card_box 2>&1)"

# The menu: "Edit Code…", "Copy", "Language", "Themes", "Convert to Plain Text", "Delete Code
# Block". The language submenu opens on its first item, "Auto Detect"; after "Plain" come
# Swift, Objective-C, JavaScript, TypeScript, Python.
open_card_menu
xdotool key --delay 80 Down Down Down
e2e_open_popup xdotool key Right
xdotool key --delay 80 Down Down Down Down Down Down Return
e2e_wait_for "blocks_are '$block_id Python'" || e2e_fail "the language is not stored: $(stored_blocks)"

open_card_menu
xdotool key --delay 80 Down Down Down Down Down Down Return
e2e_wait_for "blocks_are ''" || e2e_fail "the block is still stored after its deletion: $(stored_blocks)"
e2e_wait_for '! card_box' || e2e_fail "the card still shows after its deletion"

e2e_press ctrl+z
e2e_wait_for "blocks_are '$block_id Python'" || e2e_fail "Undo did not bring the block back: $(stored_blocks)"
e2e_wait_until card_box || e2e_fail "Undo did not bring the card back"

read -r left top right bottom <<<"$(card_box)"
xdotool mousemove --window "$E2E_NOTE" $(((left + right) / 2)) $(((top + bottom) / 2)) click --repeat 2 --delay 80 1
editor=$(e2e_wait_for_window '^Python$')
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $editor ]" || e2e_fail "the editor did not take the keyboard"
xdotool key ctrl+a
xdotool type --delay 60 "if x:"
xdotool key Return
xdotool key alt+F4
e2e_wait_for '[ -z "$(e2e_windows_named "^Python$")" ]' || e2e_fail "the editor did not close"
e2e_wait_until code_is_typed || e2e_fail "closing the editor stored '$(stored_code)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
blocks_are "$block_id Python" || e2e_fail "after quitting the blocks are: $(stored_blocks)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
E2E_NOTE=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_until card_box || e2e_fail "the relaunched note shows no card"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
blocks_are "$block_id Python" || e2e_fail "after the relaunch the blocks are: $(stored_blocks)"
code_is_typed || e2e_fail "after the relaunch the block's code is '$(stored_code)'"
jq -e '.notes[0].text | startswith("\ufffc")' "$(e2e_notes_file)" >/dev/null ||
    e2e_fail "the card's character left the text: $(jq .notes[0].text "$(e2e_notes_file)")"
echo "PASS"
