#!/usr/bin/env bash
# "Image…" of the "Insert" menu of the note's panel, with a PNG's path typed into the open panel,
# places a floating image on the note. The panel opens again in that picture's folder: a bare
# file name typed there is found beside the first; Escape then closes it with nothing added.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"

pictures="$E2E_ROOT/pictures"
mkdir -p "$pictures"
for name in first second; do
    ffmpeg -loglevel error -f lavfi -i color=orange:s=64x48 -frames:v 1 "$pictures/$name.png" ||
        e2e_fail "could not draw $name.png"
done

image_count() { jq '.notes[0].floatingImages // [] | length' "$(e2e_notes_file)" 2>/dev/null; }
panel_title='^Choose an image'

# Opens the panel from the popover's insert grid ("Image" is on its second page, which the grid
# shows again once turned to) and waits until it has the keyboard; its id goes to E2E_IMAGE_PANEL.
open_image_panel()
{
    e2e_open_note_panel "$note" 40 "$1"
    [ -z "${2:-}" ] || e2e_turn_insert_page "More insert options"
    e2e_click_open_panel_button "Image"
    E2E_IMAGE_PANEL=$(e2e_wait_for_window "$panel_title")
    e2e_wait_for_keyboard "$E2E_IMAGE_PANEL"
}
panel_gone() { [ -z "$(xdotool search --all --onlyvisible --pid "$MIRVO_PID" --name "$panel_title")" ]; }

e2e_start_with_new_note
xdotool type --delay 30 "Pictures"
open_image_panel 400 turn
xdotool key ctrl+a
xdotool type --delay 20 "$pictures/first.png"
xdotool key Return
e2e_wait_for panel_gone || e2e_fail "the open panel did not take the path"
e2e_wait_for '[ "$(image_count)" = 1 ]' || e2e_fail "no floating image stored after the pick"

open_image_panel 400
xdotool key ctrl+a
xdotool type --delay 20 "second.png"
xdotool key Return
e2e_wait_for panel_gone || e2e_fail "the open panel did not take the bare name"
e2e_wait_for '[ "$(image_count)" = 2 ]' ||
    e2e_fail "the panel did not open in the folder of the last pick: $(image_count) images"

open_image_panel 400
xdotool key Escape
e2e_wait_for panel_gone || e2e_fail "Escape did not close the open panel"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(image_count)" = 2 ] || e2e_fail "after quitting $(image_count) images are stored"
echo "PASS"
