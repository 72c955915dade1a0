#!/usr/bin/env bash
# A note holding a code block card and the chip of a PDF: Ctrl+A and Ctrl+X give other programs
# the code and the PDF's file; Ctrl+V brings card and chip back. After quitting and launching
# again notes.json still holds the block and the chip's record, and the PDF is still in the
# attachments folder.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
EDITOR_TESTS="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$EDITOR_TESTS" ] || e2e_fail "no $EDITOR_TESTS"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

chip_id=0D0D0D0D-0000-4000-8000-0000000000F2
MIRVO_E2E_CODE_AND_CHIP_SEED_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
    "$EDITOR_TESTS" --gtest_filter='CodeAndChipSeeder.*' >"$E2E_ROOT/seed.log" 2>&1 ||
    e2e_fail "could not seed the note: $(cat "$E2E_ROOT/seed.log")"
attachments="$(e2e_data_folder)/Attachments"
pdf="$attachments/$chip_id.pdf"
mkdir -p "$attachments"
printf '%%PDF-1.4\n%%%%EOF\n' >"$pdf"

# "code | chip ids | objects in the text" of the stored note.
stored() {
    jq -r '.notes[0] | [([.codeBlocks // [] | .[].code] | join(",")),
        ([.fileAttachments // [] | .[].id] | join(",")),
        ([(.text // "") | explode[] | select(. == 65532)] | length | tostring)] | join(" | ")' "$(e2e_notes_file)" 2>/dev/null
}
stored_is() { [ "$(stored)" = "$1" ]; }
whole="print(1) | $chip_id | 2"

e2e_start_on_seeded_note
e2e_wait_for "stored_is '$whole'" || e2e_fail "the seeded note reads '$(stored)'"

e2e_press ctrl+a ctrl+x
e2e_wait_for "stored_is ' |  | 0'" || e2e_fail "Ctrl+X left '$(stored)'"
clip() { xclip -selection clipboard -t "$1" -o 2>/dev/null; }
e2e_wait_for "[ \"\$(clip UTF8_STRING)\" = \"\$(printf 'Plan print(1)\n end')\" ]" ||
    e2e_fail "the clipboard's text is '$(clip UTF8_STRING)'"
clip text/uri-list | tr -d "\r" | grep -qxF "file://$pdf" ||
    e2e_fail "the clipboard's files are '$(clip text/uri-list)'"

e2e_press ctrl+v
e2e_wait_for "stored_is '$whole'" || e2e_fail "Ctrl+V brought back '$(stored)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
# The next launch puts unreferenced attachment files in the Trash.
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_stop_mirvo TERM
stored_is "$whole" || e2e_fail "after a relaunch notes.json holds '$(stored)'"
[ "$(jq -r '.notes[0].codeBlocks[0].language' "$(e2e_notes_file)")" = Python ] ||
    e2e_fail "the pasted block lost its language"
[ -f "$pdf" ] || e2e_fail "the PDF left the attachments folder"
echo "PASS"
