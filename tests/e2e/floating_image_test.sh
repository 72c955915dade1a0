#!/usr/bin/env bash
# A PNG showing "MIRVO 42" pasted into a note becomes a floating image stored as a file: dragged
# 80 px down, flipped from its menu and the flip undone with Ctrl+Z, it keeps the move, drops the
# flip and, once read, holds the words it shows; all of it survives SIGTERM and a relaunch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"

picture="$E2E_ROOT/mirvo42.png"
ffmpeg -loglevel error -f lavfi -i color=white:s=1200x400 -frames:v 1 \
    -vf "drawtext=text='MIRVO 42':fontfile=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf:fontsize=140:fontcolor=black:x=(w-tw)/2:y=(h-th)/2" \
    "$picture" || e2e_fail "could not draw the picture"

image_field() { jq -r ".notes[0].floatingImages[0].$1 // empty" "$(e2e_notes_file)" 2>/dev/null; }
image_count() { jq '.notes[0].floatingImages // [] | length' "$(e2e_notes_file)" 2>/dev/null; }

# "left top right bottom" of the white picture in a screenshot of the note.
white_box() { e2e_color_box "$note" 255 255 255; }

e2e_start_with_new_note
e2e_paste_png "$picture"
e2e_wait_for '[ "$(image_count)" = 1 ]' || e2e_fail "no floating image stored after Ctrl+V"
id=$(image_field id)
extension=$(image_field fileExtension)
[ -z "$(image_field data)" ] || e2e_fail "the picture was stored inline"
y0=$(image_field y)

e2e_wait_for '[ -n "$(white_box)" ]' || e2e_fail "the picture is not drawn"
read -r left top right bottom <<<"$(white_box)"
cx=$(((left + right) / 2))
cy=$(((top + bottom) / 2))

e2e_drag_by "$note" "$cx" "$cy" 0 80
e2e_wait_for "[ \"\$(image_field y)\" = \"$(jq -n "$y0 + 80")\" ]" ||
    e2e_fail "stored y $(image_field y) after the drag, was $y0"

# The image's menu: Preview, Copy, Save As…, Caption…, then Appearance › Crop…, Outline,
# Flip Horizontally.
e2e_open_popup xdotool mousemove --window "$note" "$cx" $((cy + 80)) click 3
xdotool key --delay 120 Down Down Down Down Down Right Down Down Return
e2e_wait_for '[ "$(image_field isFlippedHorizontally)" = true ]' ||
    e2e_fail "not flipped after the menu's Flip Horizontally"
e2e_press ctrl+z
e2e_wait_for '[ -z "$(image_field isFlippedHorizontally)" ] || [ "$(image_field isFlippedHorizontally)" = false ]' ||
    e2e_fail "Ctrl+Z left the image flipped"

recognized() { image_field recognizedText | tr '\n' ' '; }
E2E_TIMEOUT=$((E2E_TIMEOUT * 6)) e2e_wait_for 'recognized | grep -qF "MIRVO 42"' ||
    e2e_fail "no recognised text stored: '$(recognized)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_until_files_settle
[ "$(image_count)" = 1 ] || e2e_fail "$(image_count) images after the relaunch"
[ "$(image_field id)" = "$id" ] || e2e_fail "another image after the relaunch"
[ "$(image_field y)" = "$(jq -n "$y0 + 80")" ] || e2e_fail "y is $(image_field y) after the relaunch"
[ "$(image_field isFlippedHorizontally)" != true ] || e2e_fail "flipped after the relaunch"
[ -f "$(e2e_data_folder)/Attachments/$id.$extension" ] || e2e_fail "no attachment file $id.$extension"
recognized | grep -qF "MIRVO 42" || e2e_fail "recognised text lost: '$(recognized)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS at the end"
echo "PASS"
