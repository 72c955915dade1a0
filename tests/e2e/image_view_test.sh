#!/usr/bin/env bash
# A 400 × 300 PNG pasted into a note is turned a quarter turn clockwise by its rotation handle
# (snapping onto the right angle), cropped to its left half in place through Appearance › Crop…
# and Return; Ctrl+Z takes the crop back, Ctrl+Z the turn, Ctrl+Shift+Z brings the turn back, and
# after SIGTERM and a relaunch the note holds the turned image without a crop.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"

picture="$E2E_ROOT/red.png"
ffmpeg -loglevel error -f lavfi -i color=c=0xFF0000:s=400x300 -frames:v 1 -pix_fmt rgb24 \
    "$picture" || e2e_fail "could not draw the picture"

image_field() { jq -r ".notes[0].floatingImages[0].$1 // empty" "$(e2e_notes_file)" 2>/dev/null; }
image_count() { jq '.notes[0].floatingImages // [] | length' "$(e2e_notes_file)" 2>/dev/null; }
# Whether the stored rotation is within 1e-6 of the given angle.
rotation_is() { [ -n "$(image_field rotation)" ] && jq -e "((.notes[0].floatingImages[0].rotation // 0) - $1) | fabs < 0.000001" "$(e2e_notes_file)" >/dev/null 2>&1; }
quarter=1.5707963267948966

# Where the red picture is drawn now: its box and its centre in window coordinates.
find_picture()
{
    e2e_wait_for '[ -n "$(e2e_color_box "$note" 255 0 0 30)" ]' || e2e_fail "$1"
    read -r left top right bottom <<<"$(e2e_color_box "$note" 255 0 0 30)"
    cx=$(((left + right) / 2))
    cy=$(((top + bottom) / 2))
}

e2e_start_with_new_note
e2e_wait_for_window_at_rest "$note"
e2e_paste_png "$picture"
e2e_wait_for '[ "$(image_count)" = 1 ]' || e2e_fail "no floating image stored after Ctrl+V"
find_picture "the picture is not drawn"

# A click selects it (and leaves the empty caption field the paste opened, for the text).
text_focused=$(e2e_launch_log_count "note text took the keyboard")
xdotool mousemove --window "$note" "$cx" "$cy" click 1
e2e_wait_for_log_after "$text_focused" "note text took the keyboard"

# The handle 18 pt above the top edge, carried round a quarter turn clockwise.
radius=$((cy - top + 18))
read -r wx wy _ <<<"$(e2e_window_geometry "$note")"
xdotool mousemove $((wx + cx)) $((wy + top - 18)) mousedown 1
for degrees in 10 20 30 40 50 60 70 80 86 90; do
    read -r x y <<<"$(python3 -c "import math; a = math.radians($degrees - 90); print(round($cx + $radius * math.cos(a)), round($cy + $radius * math.sin(a)))")"
    xdotool mousemove $((wx + x)) $((wy + y))
    sleep 0.05
done
xdotool mouseup 1
e2e_wait_for "rotation_is $quarter" || e2e_fail "rotation $(image_field rotation) after the turn"

# Appearance › Crop… from the image's menu (no caption item on a turned image).
find_picture "the turned picture is not drawn"
e2e_open_popup xdotool mousemove --window "$note" "$cx" "$cy" click 3
image_focused=$(e2e_launch_log_count "focused floating object")
xdotool key --delay 120 Down Down Down Down Right Return
# The crop takes the keyboard from the text, which had it back from the closing menu.
e2e_wait_for_log_after "$image_focused" "focused floating object"
e2e_wait_for 'e2e_launch_log | grep -F -e "note text took the keyboard" -e "focused floating object" | tail -n 1 | grep -qF "focused floating object"' ||
    e2e_fail "the text kept the keyboard from the crop"

# Turned clockwise, the picture's right edge lies at the bottom on screen: half-way "left" is
# up to the centre.
find_picture "the crop editor shows no picture"
e2e_drag_by "$note" "$cx" $((bottom - 1)) 0 $((cy - bottom + 1))
xdotool key Return
e2e_wait_for '[ -n "$(image_field cropRect)" ]' || e2e_fail "no crop stored after Return"
width=$(jq '.notes[0].floatingImages[0].cropRect[1][0]' "$(e2e_notes_file)")
jq -ne "$width > 0.4 and $width < 0.6" >/dev/null || e2e_fail "the crop's width is $width"

e2e_press ctrl+z
e2e_wait_for '[ -z "$(image_field cropRect)" ]' || e2e_fail "Ctrl+Z left the crop"
e2e_press ctrl+z
e2e_wait_for "rotation_is 0" || e2e_fail "Ctrl+Z left rotation $(image_field rotation)"
e2e_press ctrl+shift+z
e2e_wait_for "rotation_is $quarter" || e2e_fail "Ctrl+Shift+Z gave rotation $(image_field rotation)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_wait_for_window '^Mirvo note: ' >/dev/null
e2e_wait_until_files_settle
[ "$(image_count)" = 1 ] || e2e_fail "$(image_count) images after the relaunch"
rotation_is $quarter || e2e_fail "rotation $(image_field rotation) after the relaunch"
[ -z "$(image_field cropRect)" ] || e2e_fail "a crop after the relaunch: $(image_field cropRect)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS at the end"
echo "PASS"
