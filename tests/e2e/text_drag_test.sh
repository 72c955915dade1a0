#!/usr/bin/env bash
# Text dragged with the mouse under openbox is cut and paste the user did not type. The note
# "Source" holds a Python code block, the chip of a PDF, the redacted word "secret", the keyword
# "API" and an inline reminder, then a last line "tail". All but "tail" is selected and dragged
# below "tail"; after a relaunch notes.json still holds the block with its language, the chip
# with its record, the word unmasked, the keyword and the reminder anchored to its phrase, and
# the PDF is still in the attachments folder. Then the whole text is dragged into the note
# "Target": block, chip, word, keyword and the reminder with its phrase land there, and its PDF
# is kept too.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
EDITOR_TESTS="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$EDITOR_TESTS" ] || e2e_fail "no $EDITOR_TESTS"

MIRVO_E2E_TEXT_DRAG_SEED_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
    "$EDITOR_TESTS" --gtest_filter='TextDragSeeder.*' >"$E2E_ROOT/seed.log" 2>&1 ||
    e2e_fail "could not seed the notes: $(cat "$E2E_ROOT/seed.log")"
attachments="$(e2e_data_folder)/Attachments"
mkdir -p "$attachments"
printf '%%PDF-1.4\n%%%%EOF\n' >"$attachments/0D0D0D0D-0000-4000-8000-0000000000F3.pdf"

# What a note stored holds, in one line: its text's start, its code blocks' languages, its
# chips' names, whether its text reads "secret" and its keywords.
holds() {
    jq -r --arg title "$1" '.notes[] | select(.title == $title) | [
        ((.text // "") | .[0:4]),
        ([.codeBlocks // [] | .[].language] | join(",")),
        ([.fileAttachments // [] | .[].filename] | join(",")),
        ((.text // "") | contains("secret") | tostring),
        ([.inlineKeywords // [] | .[].term] | join(","))] | join(" | ")' \
        "$(e2e_notes_file)" 2>/dev/null
}
holds_is() { [ "$(holds "$1")" = "$2" ]; }
# Its reminders anchored to text, and the anchors its text carries.
anchored() {
    jq -r --arg title "$1" '.notes[] | select(.title == $title) |
        "\([.reminders // [] | .[] | select(.anchor != null)] | length) \([.textReminderAnchorPositions // [] | .[]] | length)"' \
        "$(e2e_notes_file)" 2>/dev/null
}
# The chip's stored file is in the attachments folder.
chip_file_kept() {
    local id
    id=$(jq -r --arg title "$1" '.notes[] | select(.title == $title) | .fileAttachments[0].id' "$(e2e_notes_file)")
    [ -f "$attachments/$id.pdf" ]
}

# The middle of the first word of a note's text: the leftmost ink in its upper part, the rows
# of ink in the next few columns.
first_word() {
    xwd -id "$1" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
paper = shot.luma(shot.width // 2, shot.height - 30)
def inked(x, y):
    return abs(paper - shot.luma(x, y)) > 60
rows = range(12, shot.height // 3)
left = next((x for x in range(12, shot.width // 2) if any(inked(x, y) for y in rows)), None)
if left is not None:
    ink = [y for y in rows if any(inked(x, y) for x in range(left, left + 12))]
    print(left + 6, (ink[0] + ink[-1]) // 2)
PY
}

# A press on the first word of FROM, the drag in small steps to near the bottom of TO, where
# the text has ended, and the release there.
drag_text() {
    local from=$1 to=$2 x y left top width height tleft ttop twidth theight step
    read -r x y <<<"$(first_word "$from")"
    [ -n "$x" ] || e2e_fail "no first word drawn in window $from"
    read -r left top width height <<<"$(e2e_window_geometry "$from")"
    read -r tleft ttop twidth theight <<<"$(e2e_window_geometry "$to")"
    xdotool mousemove --sync $((left + x)) $((top + y)) mousedown 1
    # Each step waits until the pointer is there; the last ones stay over the target, so it has
    # answered the drag's position before the release.
    for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
        xdotool mousemove --sync \
            $((left + x + (tleft + twidth / 2 - left - x) * (step > 10 ? 10 : step) / 10 + step)) \
            $((top + y + (ttop + theight - 40 - top - y) * (step > 10 ? 10 : step) / 10))
    done
    xdotool mouseup 1
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"
source_window=$(e2e_note_window_titled Source)
target_window=$(e2e_note_window_titled Target)
[ -n "$source_window" ] && [ -n "$target_window" ] || e2e_fail "no windows titled Source and Target"
e2e_wait_for_window_at_rest "$source_window"
e2e_wait_for_window_at_rest "$target_window"
whole="Plan | Python | Quarterly.pdf | true | API"
e2e_wait_for "holds_is Source '$whole'" || e2e_fail "the seeded note reads '$(holds Source)'"
[ "$(anchored Source)" = "1 1" ] || e2e_fail "the seeded reminder reads '$(anchored Source)'"

# All but the last line: everything, then four characters back.
e2e_give_keyboard "$source_window"
e2e_press ctrl+a shift+Left shift+Left shift+Left shift+Left
drag_text "$source_window" "$source_window"
moved="tail | Python | Quarterly.pdf | true | API"
e2e_wait_for "holds_is Source '$moved'" || e2e_fail "after the drag the note holds '$(holds Source)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
# The next launch puts unreferenced attachment files in the Trash.
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_stop_mirvo TERM
holds_is Source "$moved" || e2e_fail "after a relaunch the note holds '$(holds Source)'"
[ "$(anchored Source)" = "1 1" ] || e2e_fail "the reminder did not move with its phrase: '$(anchored Source)'"
chip_file_kept Source || e2e_fail "the PDF left the attachments folder"

# The whole text into the other note.
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open again"
source_window=$(e2e_note_window_titled Source)
target_window=$(e2e_note_window_titled Target)
e2e_wait_for_window_at_rest "$source_window"
e2e_wait_for_window_at_rest "$target_window"
e2e_give_keyboard "$source_window"
e2e_press ctrl+a
drag_text "$source_window" "$target_window"
into="Inbo | Python | Quarterly.pdf | true | API"
e2e_wait_for "holds_is Target '$into'" || e2e_fail "the other note holds '$(holds Target)'"
e2e_wait_for "holds_is Source ' |  |  | false | '" || e2e_fail "the dragged note kept '$(holds Source)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_stop_mirvo TERM
holds_is Target "$into" || e2e_fail "after a relaunch the other note holds '$(holds Target)'"
[ "$(anchored Target)" = "1 1" ] || e2e_fail "the reminder did not move with its phrase: '$(anchored Target)'"
[ "$(anchored Source)" = "0 0" ] || e2e_fail "the dragged note kept a reminder: '$(anchored Source)'"
chip_file_kept Target || e2e_fail "the other note's PDF left the attachments folder"
echo "PASS"
