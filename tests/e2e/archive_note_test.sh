#!/usr/bin/env bash
# Holding "Hold to Archive..." in a note's panel and confirming "Archive" writes the note's text archive into the data folder's
# Archives (its title, its text and the name of its saved file) with a copy of that file beside
# it, and the note leaves notes.json. With Archives read-only the archive cannot be written: the
# alert says so and the note stays.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

data=$(e2e_data_folder)
archives="$data/Archives"
file_id=7C1D2E3F-4A5B-4C6D-8E7F-901A2B3C4D5E
mkdir -p "$data/Attachments"
printf '%%PDF-1.4 itinerary' >"$data/Attachments/$file_id.pdf"
seed() {
    jq -n --arg id "$1" --arg f "$file_id" '{formatVersion: 3, notes: [{
            id: $id, title: "Trip", text: "Pack the bags", color: "yellow",
            frame: [[200, 200], [420, 360]], isOpen: true,
            floatingFileAttachments: [{id: $f, filename: "Itinerary.pdf", fileExtension: "pdf",
                                       sizeBytes: 18, x: 40, y: 120}]}]}' >"$(e2e_notes_file)"
}
trip=3B4C5D6E-7F80-4192-A3B4-C5D6E7F80912
# Launches with "Trip" alone, holds "Hold to Archive..." in its panel and confirms.
archive_trip() {
    seed "$trip"
    e2e_start_mirvo
    e2e_wait_for_log "window manager started: 1 notes, 1 open"
    local note
    note=$(e2e_wait_for_window '^Mirvo note: ')
    e2e_wait_for_window_at_rest "$note"
    e2e_open_note_panel "$note" 60 40
    e2e_hold_panel_row "$E2E_PANEL" "Hold to Archive..."
    e2e_confirm_hold_alert "$E2E_PANEL"
}
stored() { jq -r --arg id "$trip" '[.notes[] | select(.id == $id)] | length' "$(e2e_notes_file)" 2>/dev/null; }

archive_trip
e2e_wait_for '[ "$(stored)" = 0 ]' || e2e_fail "the archived note is still in notes.json"
text=$(find "$archives" -maxdepth 1 -name 'Archive *.txt' | head -n 1)
[ -n "$text" ] || e2e_fail "no archive text in $archives: $(ls -A "$archives" 2>&1)"
[ "$(head -n 1 "$text")" = "Mirvo Archive v1" ] || e2e_fail "the archive starts with $(head -n 1 "$text")"
[[ "$(basename "$text")" =~ ^Archive\ [0-9]{4}-[0-9]{2}-[0-9]{2}\ at\ [0-9]{1,2}\.[0-9]{2}\.[0-9]{2}\ (AM|PM)\.txt$ ]] ||
    e2e_fail "the archive is named $(basename "$text")"
base=$(basename "${text%.txt}")
for line in "Title: Trip" "Pack the bags" "Attachments saved to: ./${base}_files/" \
    "  • Itinerary.pdf: floating file attachment"; do
    grep -qxF -- "$line" "$text" || e2e_fail "the archive text lacks \"$line\": $(cat "$text")"
done
cmp -s "${text%.txt}_files/Itinerary.pdf" "$data/Attachments/$file_id.pdf" ||
    e2e_fail "no copy of the file beside the archive: $(ls -A "${text%.txt}_files" 2>&1)"
[ -z "$(find "$archives" -maxdepth 1 -name '.staging-*')" ] || e2e_fail "a staging folder was left behind"
e2e_stop_mirvo TERM

# Read-only Archives: nothing can be staged there. Root writes into any folder, so there a
# file stands in its place instead.
rm -rf "$archives" && mkdir -p "$archives" && chmod 0500 "$archives"
if [ -w "$archives" ]; then
    rmdir "$archives" && echo "not a folder" >"$archives"
fi
archive_trip
e2e_wait_for_log "alert shown: Mirvo couldn't save the archive"
[ "$(stored)" = 1 ] || e2e_fail "the note left notes.json though its archive failed"
[ -d "$archives" ] && chmod 0700 "$archives"
e2e_stop_mirvo TERM
echo "PASS"
