#!/usr/bin/env bash
# A note whose text opens with the chip of a PDF: the chip's menu renames it by typing "Budget",
# which is stored as "Budget.pdf"; "Delete File" takes chip and record from the note, and Ctrl+Z
# brings both back, the stored file never having left the attachments folder.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
EDITOR_TESTS="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$EDITOR_TESTS" ] || e2e_fail "no $EDITOR_TESTS"

chip_id=0D0D0D0D-0000-4000-8000-0000000000F1
MIRVO_E2E_FILE_CHIP_SEED_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
    "$EDITOR_TESTS" --gtest_filter='FileChipSeeder.*' >"$E2E_ROOT/seed.log" 2>&1 ||
    e2e_fail "could not seed the note: $(cat "$E2E_ROOT/seed.log")"
attachments="$(e2e_data_folder)/Attachments"
mkdir -p "$attachments"
printf '%%PDF-1.4\n%%%%EOF\n' >"$attachments/$chip_id.pdf"

stored_names() { jq -r '[.notes[0].fileAttachments // [] | .[].filename] | join(",")' "$(e2e_notes_file)"; }
names_are() { [ "$(stored_names 2>/dev/null)" = "$1" ]; }
text_has_chip() { jq -e '.notes[0].text | contains("\ufffc")' "$(e2e_notes_file)" >/dev/null; }

# "left top right bottom" of the chip's icon: the dark body drawn in the note's text colour,
# the widest run of such rows in the upper part of the note.
chip_box()
{
    xwd -id "$E2E_NOTE" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
paper = shot.luma(shot.width // 2, shot.height - 30)
rows = []
for y in range(0, min(shot.height, 220)):
    xs = [x for x in range(shot.width - 30) if paper - shot.luma(x, y) > 90]
    if len(xs) >= 30:
        rows.append((y, xs[0], xs[-1]))
if len(rows) < 30:
    sys.exit('no chip: %d dark rows' % len(rows))
print(min(r[1] for r in rows), rows[0][0], max(r[2] for r in rows), rows[-1][0])
PY
}

# Opens the chip's menu with a right click on its icon and picks the item DOWNS presses down.
pick_from_chip_menu()
{
    local left top right bottom
    read -r left top right bottom <<<"$(chip_box)"
    e2e_open_popup xdotool mousemove --window "$E2E_NOTE" $(((left + right) / 2)) $(((top + bottom) / 2)) click 3
    xdotool key --delay 80 $(printf 'Down %.0s' $(seq "$1")) Return
}

e2e_start_on_seeded_note
e2e_wait_until chip_box || e2e_fail "the chip is not drawn: $(chip_box 2>&1)"

# The menu: Open, Copy, Show in Folder, Save As…, Rename, Delete File.
pick_from_chip_menu 5
e2e_wait_for_log "name field took the keyboard"
xdotool type --delay 60 "Budget"
xdotool key Return
e2e_wait_for "names_are Budget.pdf" || e2e_fail "the rename stored: $(stored_names)"

pick_from_chip_menu 6
e2e_wait_for "names_are ''" || e2e_fail "Delete File left: $(stored_names)"
e2e_wait_for '! text_has_chip' || e2e_fail "the chip's character is still in the stored text"
[ -f "$attachments/$chip_id.pdf" ] || e2e_fail "Delete File removed the stored file"

e2e_press ctrl+z
e2e_wait_for "names_are Budget.pdf" || e2e_fail "Undo did not bring the record back: $(stored_names)"
e2e_wait_for text_has_chip || e2e_fail "Undo did not bring the chip's character back"
e2e_wait_until chip_box || e2e_fail "Undo did not bring the chip back on screen"
[ -f "$attachments/$chip_id.pdf" ] || e2e_fail "the stored file is gone after the undo"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
names_are Budget.pdf || e2e_fail "after quitting the note names: $(stored_names)"
echo "PASS"
