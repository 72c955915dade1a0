#!/usr/bin/env bash
# A note seeded with a red and a green picture and a video, their files in the attachment store:
# the red picture and the video are deleted with Delete, the green one too but brought back with
# Ctrl+Z. Closing the note with Ctrl+W takes the files of the red picture and the video away and
# keeps the green one's, which is still there, and still in the note, after SIGTERM.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"

red_id=7C3A1D2E-4F50-4A61-8B72-9C8D0E1F2A3B
green_id=8D4B2E3F-5061-4B72-9C83-0D9E1F2A3B4C
video_id=9E5C3F40-6172-4C83-8D94-1E0F2A3B4C5D
attachments="$(e2e_data_folder)/Attachments"
mkdir -p "$attachments"
for picture in "$red_id:0xFF0000" "$green_id:0x00FF00"; do
    ffmpeg -loglevel error -f lavfi -i "color=c=${picture#*:}:s=200x100" -frames:v 1 \
        -pix_fmt rgb24 "$attachments/${picture%%:*}.png" || e2e_fail "could not draw a picture"
done
ffmpeg -loglevel error -f lavfi -i color=c=blue:s=320x180:d=1 -pix_fmt yuv420p \
    "$attachments/$video_id.mp4" || e2e_fail "ffmpeg made no video"
jq -n --arg r "$red_id" --arg g "$green_id" --arg v "$video_id" '{formatVersion: 3, notes: [{
        id: "2E3F4051-6B7C-4D8E-9FA0-1B2C3D4E5F60", text: "", color: "yellow",
        frame: [[100, 100], [520, 560]], isOpen: true,
        floatingImages: [
          {id: $r, fileExtension: "png", naturalWidth: 200, naturalHeight: 100,
           x: 40, y: 60, widthPoints: 200, recognizedText: ""},
          {id: $g, fileExtension: "png", naturalWidth: 200, naturalHeight: 100,
           x: 40, y: 200, widthPoints: 200, recognizedText: ""}],
        floatingVideos: [
          {id: $v, filename: "Harbour.mp4", fileExtension: "mp4", naturalWidth: 320,
           naturalHeight: 180, x: 40, y: 340, widthPoints: 240}]}]}' >"$(e2e_notes_file)"

media() {
    jq -c '[.notes[0] | (.floatingImages // [])[], (.floatingVideos // [])[] | .id]' \
        "$(e2e_notes_file)" 2>/dev/null
}

# "left top right bottom" of the picture drawn in the colour (shaded a little by the note).
drawn_box() { e2e_color_box "$note" $1 60; }

# Selects the object under a point of the note by a click, and deletes it.
delete_at()
{
    # X delivers the click before the key, so the object is selected when Delete arrives.
    xdotool mousemove --window "$note" "$1" "$2" click 1 key Delete
}

e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_wait_for_window_at_rest "$note"

e2e_wait_for '[ -n "$(drawn_box "255 0 0")" ] && [ -n "$(drawn_box "0 255 0")" ]' ||
    e2e_fail "the pictures are not drawn"
read -r red_left red_top _ <<<"$(drawn_box "255 0 0")"
read -r green_left green_top _ <<<"$(drawn_box "0 255 0")"
# The video's body is 240 × 135 at (40, 340) of the text, whose origin the red picture gives:
# a band of it beside its play button.
video_x=$((red_left - 40 + 60))
video_y=$((red_top - 60 + 340 + 67))

delete_at $((red_left + 20)) $((red_top + 50))
e2e_wait_for "[ \"\$(media)\" = '[\"$green_id\",\"$video_id\"]' ]" ||
    e2e_fail "Delete on the red picture left $(media)"
delete_at "$video_x" "$video_y"
e2e_wait_for "[ \"\$(media)\" = '[\"$green_id\"]' ]" || e2e_fail "Delete on the video left $(media)"
delete_at $((green_left + 20)) $((green_top + 50))
e2e_wait_for "[ \"\$(media)\" = '[]' ]" || e2e_fail "Delete on the green picture left $(media)"
e2e_press ctrl+z
e2e_wait_for "[ \"\$(media)\" = '[\"$green_id\"]' ]" || e2e_fail "Ctrl+Z left $(media)"
# Still open, the note could undo the other deletions: their files stay.
[ -f "$attachments/$red_id.png" ] || e2e_fail "the red picture's file went while the note is open"

e2e_press ctrl+w
e2e_wait_for_note_windows 0 || e2e_fail "Ctrl+W left the note open"
e2e_wait_for "[ ! -e \"$attachments/$red_id.png\" ]" ||
    e2e_fail "the deleted red picture's file is still there"
e2e_wait_for "[ ! -e \"$attachments/$video_id.mp4\" ]" ||
    e2e_fail "the deleted video's file is still there"
[ -f "$attachments/$green_id.png" ] || e2e_fail "the green picture's file went with the others"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ -f "$attachments/$green_id.png" ] || e2e_fail "the green picture's file went at the end"
[ "$(media)" = "[\"$green_id\"]" ] || e2e_fail "the note holds $(media) at the end"
echo "PASS"
