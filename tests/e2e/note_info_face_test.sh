#!/usr/bin/env bash
# "Note Info" in a note's context popover turns it to the Note Info face: a note holding a
# 1,234,567-byte PNG lists "Image 1.png" at "1.2 MB". The face's rows are read from the places
# the panel logs. Under openbox, where the panel takes the keyboard.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

image_id=5A6B7C8D-9E0F-4A1B-8C2D-3E4F5A6B7C8D
attachments="$(e2e_data_folder)/Attachments"
mkdir -p "$attachments"
ffmpeg -loglevel error -f lavfi -i "color=c=0x3366CC:s=120x80" -frames:v 1 -pix_fmt rgb24 \
    "$attachments/$image_id.png" || e2e_fail "could not draw a picture"
# Padding after the image's end leaves it readable at the size wanted.
truncate -s 1234567 "$attachments/$image_id.png"
jq -n --arg i "$image_id" '{formatVersion: 3, notes: [{
        id: "1F2E3D4C-5B6A-4978-8695-A4B3C2D1E0F9", text: "info", color: "yellow",
        frame: [[300, 200], [340, 420]], isOpen: true,
        floatingImages: [{id: $i, fileExtension: "png", naturalWidth: 120, naturalHeight: 80,
                          x: 40, y: 200, widthPoints: 120, recognizedText: ""}]}]}' >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"

e2e_open_note_panel "$note" 60 120
e2e_click_open_panel_button "Note Info"
row='row "Image 1.png, Image, 1.2 MB" at '
e2e_wait_for "e2e_launch_log | grep -F -- 'context panel $E2E_PANEL $row' >/dev/null" ||
    e2e_fail "the Note Info face lists no \"Image 1.png\" of 1.2 MB: $(e2e_launch_log | grep -F 'context panel' | tail -n 5)"

e2e_close_open_panel
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
