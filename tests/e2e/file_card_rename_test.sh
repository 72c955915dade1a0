#!/usr/bin/env bash
# A note seeded with a red picture and a file card of a stored PNG: a right click on the card,
# "Rename" from its menu, "Draft" and Return rename the card in place to "Draft.png"; after a
# quit and a relaunch notes.json still names the file so, and the stored file keeps its own name.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"

red_id=7C3A1D2E-4F50-4A61-8B72-9C8D0E1F2A3B
file_id=3B4C5D6E-7F80-4192-A3B4-C5D6E7F80912
attachments="$(e2e_data_folder)/Attachments"
mkdir -p "$attachments"
ffmpeg -loglevel error -f lavfi -i "color=c=0xFF0000:s=200x100" -frames:v 1 -pix_fmt rgb24 \
    "$attachments/$red_id.png" || e2e_fail "could not draw a picture"
cp "$attachments/$red_id.png" "$attachments/$file_id.png"
jq -n --arg r "$red_id" --arg f "$file_id" '{formatVersion: 3, notes: [{
        id: "2E3F4051-6B7C-4D8E-9FA0-1B2C3D4E5F60", text: "", color: "yellow",
        frame: [[100, 100], [560, 420]], isOpen: true,
        floatingImages: [{id: $r, fileExtension: "png", naturalWidth: 200, naturalHeight: 100,
                          x: 40, y: 60, widthPoints: 200, recognizedText: ""}],
        floatingFileAttachments: [{id: $f, filename: "Report.png", fileExtension: "png",
                                   utTypeIdentifier: "public.png", sizeBytes: 100,
                                   x: 300, y: 60}]}]}' >"$(e2e_notes_file)"

filename() { jq -r '.notes[0].floatingFileAttachments[0].filename' "$(e2e_notes_file)" 2>/dev/null; }

e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_wait_for_window_at_rest "$note"
e2e_wait_for '[ -n "$(e2e_color_box "$note" 255 0 0 60)" ]' || e2e_fail "the picture is not drawn"
read -r red_left red_top _ <<<"$(e2e_color_box "$note" 255 0 0 60)"
# The card's body is 60 × 75 at (300, 60) of the text, whose origin the red picture gives.
card_x=$((red_left - 40 + 300 + 30))
card_y=$((red_top - 60 + 60 + 25))

e2e_open_popup xdotool mousemove --window "$note" "$card_x" "$card_y" click 3
# Open, Preview, Copy, Show in File Manager, Save As…, Rename.
named=$(e2e_launch_log_count "name field took the keyboard")
xdotool key --delay 120 Down Down Down Down Down Down Return
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" || e2e_fail "the note lost the keyboard"
e2e_wait_for_log_after "$named" "name field took the keyboard"
xdotool type --delay 60 Draft
xdotool key Return
e2e_wait_for '[ "$(filename)" = Draft.png ]' || e2e_fail "the card is named '$(filename)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_wait_for_window '^Mirvo note: ' >/dev/null
[ "$(filename)" = Draft.png ] || e2e_fail "after the relaunch the card is named '$(filename)'"
[ -f "$attachments/$file_id.png" ] || e2e_fail "the stored file was renamed or removed"
e2e_stop_mirvo TERM
echo "PASS"
