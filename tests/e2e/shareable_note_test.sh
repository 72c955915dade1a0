#!/usr/bin/env bash
# Note A, with a picture and a card linking to note B, is shared from its panel as "a.mirvonote".
# After a quit, `mirvo a.mirvonote` hands the file to the program, which imports it as two new
# notes: A's copy opens, its card points at B's copy, and its picture is stored under a new id.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"

a_id=1A2B3C4D-5E6F-4071-8293-A4B5C6D7E8F9
b_id=2B3C4D5E-6F70-4182-93A4-B5C6D7E8F90A
image_id=3C4D5E6F-7081-4293-A4B5-C6D7E8F90A1B
card_id=4D5E6F70-8192-43A4-B5C6-D7E8F90A1B2C
attachments="$(e2e_data_folder)/Attachments"
mkdir -p "$attachments"
ffmpeg -loglevel error -f lavfi -i "color=c=0xFF0000:s=200x100" -frames:v 1 -pix_fmt rgb24 \
    "$attachments/$image_id.png" || e2e_fail "could not draw a picture"
jq -n --arg a "$a_id" --arg b "$b_id" --arg i "$image_id" --arg c "$card_id" '{formatVersion: 3,
    notes: [
      {id: $a, title: "Alpha", text: "", color: "yellow", frame: [[200, 150], [520, 520]],
       isOpen: true,
       floatingImages: [{id: $i, fileExtension: "png", naturalWidth: 200, naturalHeight: 100,
                         x: 40, y: 60, widthPoints: 200, recognizedText: ""}],
       floatingNoteReferences: [{id: $c, targetNoteID: $b, addedAt: 0, x: 40, y: 220}]},
      {id: $b, title: "Beta", text: "the linked note", color: "blue",
       frame: [[800, 150], [320, 300]], isOpen: false}]}' >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: Alpha')
e2e_wait_for_window_at_rest "$note"

# The panel's "Export As…" menu, its "Shareable Note".
e2e_open_note_panel "$note" 300 330
e2e_open_popup e2e_click_open_panel_button "Export As…"
e2e_click_menu_row "$E2E_POPUP" "Shareable Note"
panel=$(e2e_wait_for_window '^This file includes this note, 1 linked note, and their attachments\.$')
e2e_wait_for_keyboard "$panel"
package="$E2E_ROOT/a.mirvonote"
xdotool key --delay 40 ctrl+a
xdotool type --delay 20 "$package"
xdotool key Return
e2e_wait_for '[ -s "$package" ] && [ -z "$(e2e_windows_named "^This file includes")" ]' ||
    e2e_fail "no shareable note was written at $package"
entries=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$package")
grep -qx "manifest.json" <<<"$entries" || e2e_fail "the package holds no manifest: $entries"
grep -qx "attachments/$image_id.png" <<<"$entries" || e2e_fail "the package holds no picture: $entries"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"

# Opened when no Mirvo runs: the new program takes the file itself.
e2e_start_mirvo "$package"
e2e_wait_for_note_count 4 || e2e_fail "the import left $(e2e_note_count) notes"
copy_of() { jq -r --arg t "$1" --arg old "$2" '.notes[] | select(.title == $t and .id != $old) | .id' "$(e2e_notes_file)"; }
a_copy=$(copy_of Alpha "$a_id")
b_copy=$(copy_of Beta "$b_id")
[ -n "$a_copy" ] && [ -n "$b_copy" ] || e2e_fail "no copies of both notes: $(jq -c '[.notes[] | {id, title}]' "$(e2e_notes_file)")"
note_field() { jq -r --arg id "$1" ".notes[] | select(.id == \$id) | $2" "$(e2e_notes_file)"; }
[ "$(note_field "$a_copy" '.floatingNoteReferences[0].targetNoteID')" = "$b_copy" ] ||
    e2e_fail "A's copy's card points at $(note_field "$a_copy" '.floatingNoteReferences[0].targetNoteID')"
new_image=$(note_field "$a_copy" '.floatingImages[0].id')
[ -n "$new_image" ] && [ "$new_image" != null ] && [ "$new_image" != "$image_id" ] ||
    e2e_fail "A's copy's picture kept the id '$new_image'"
cmp -s "$attachments/$new_image.png" "$attachments/$image_id.png" ||
    e2e_fail "A's copy's picture has no file of the same bytes under $new_image"
# A itself was left open, so its window and its copy's show.
e2e_wait_for '[ "$(e2e_windows_named "^Mirvo note: Alpha" | wc -l)" -eq 2 ] && [ "$(note_field "$a_copy" .isOpen)" = true ]' ||
    e2e_fail "A's copy did not open"
[ "$(note_field "$b_copy" .isOpen)" = false ] || e2e_fail "B's copy opened too"

# Opened again while this Mirvo runs: the router hands it over and the running one imports it.
second=$MIRVO_PID
timeout "$E2E_TIMEOUT" "$MIRVO_BINARY" "$package" >>"$MIRVO_LOG" 2>&1 ||
    e2e_fail "the second mirvo did not hand the file over"
e2e_wait_for_note_count 6 || e2e_fail "the second import left $(e2e_note_count) notes"
kill -0 "$second" || e2e_fail "the running program ended"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
