#!/usr/bin/env bash
# A red picture pasted into a note is selected with a click; Space opens the preview window on
# its stored file, showing the picture under the picture's name (not the stored file's);
# Ctrl+Escape leaves it open and Escape closes it.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"
e2e_start_window_manager

picture="$E2E_ROOT/red.png"
ffmpeg -loglevel error -f lavfi -i color=c=0xFF0000:s=400x300 -frames:v 1 -pix_fmt rgb24 \
    "$picture" || e2e_fail "could not draw the picture"

image_field() { jq -r ".notes[0].floatingImages[0].$1 // empty" "$(e2e_notes_file)" 2>/dev/null; }
image_count() { jq '.notes[0].floatingImages // [] | length' "$(e2e_notes_file)" 2>/dev/null; }

e2e_start_with_new_note
e2e_wait_for_window_at_rest "$note"
e2e_paste_png "$picture"
e2e_wait_for '[ "$(image_count)" = 1 ]' || e2e_fail "no floating image stored after Ctrl+V"
# Without a caption the picture is named "Image".
name="Image.$(image_field fileExtension)"

e2e_wait_for '[ -n "$(e2e_color_box "$note" 255 0 0 30)" ]' || e2e_fail "the picture is not drawn"
read -r left top right bottom <<<"$(e2e_color_box "$note" 255 0 0 30)"
# A click selects it, the note's text keeping the keyboard.
e2e_give_keyboard "$note"
text_focused=$(e2e_launch_log_count "note text took the keyboard")
xdotool mousemove --window "$note" $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
e2e_wait_for_log_after "$text_focused" "note text took the keyboard"

e2e_press space
preview=$(e2e_wait_for_window "^${name}\$")
e2e_wait_for '[ -n "$(e2e_color_box "$preview" 255 0 0 30)" ]' ||
    e2e_fail "the preview window does not show the picture"
e2e_give_keyboard "$preview"

e2e_press ctrl+Escape
e2e_press Escape
e2e_wait_for '[ -z "$(e2e_windows_named "^${name}\$")" ]' || e2e_fail "Escape left the preview open"
# Escape, pressed after Ctrl+Escape, found the window still open and closed it.
e2e_launch_log_has "preview panel closed by Esc" || e2e_fail "the preview was not closed by Escape"
e2e_launch_log_has "preview panel closed by Ctrl+Esc" && e2e_fail "Ctrl+Escape closed the preview"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS at the end"
echo "PASS"
