#!/usr/bin/env bash
# The Full Picture under openbox, opened by its global shortcut (Ctrl+Alt+F here) while another
# program has the keyboard, with "hide open notes" on. The one open note leaves the screen while
# the overview is up; Escape closes the overview, the note comes back and the keyboard goes back
# to the other program. Opened again, a closed note chosen with Return opens beside the
# overview, which stays.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclock >/dev/null || e2e_fail "xclock is not installed (scripts/install-deps.sh)"
e2e_start_window_manager

open_id=3C1F6A2B-9D4E-4B7A-8E15-6F0A1B2C3D4E
closed_id=8A2E4C6D-1B3F-4D5A-9C7E-0F1A2B3C4D5E
preferences="$(e2e_data_folder)/preferences.json"
# Ctrl is the design's command bit (0x100000), Alt its option bit (0x80000); F is key code 3.
jq '. + {fullPictureShortcut: {keyCode: 3, modifierRawValue: 1572864, characters: "f"},
         hideOpenNotesInFullPicture: true}' "$preferences" >"$preferences.new"
mv "$preferences.new" "$preferences"
jq -n --arg open "$open_id" --arg closed "$closed_id" '{formatVersion: 3, notes: [
        {id: $open, text: "open", color: "yellow", frame: [[200, 400], [300, 300]],
         isOpen: true, lastViewedAt: 700000002},
        {id: $closed, text: "waiting", color: "blue", frame: [[700, 400], [240, 200]],
         isOpen: false, lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: open$')
e2e_wait_for_window_at_rest "$note"

e2e_start_clock_with_keyboard 200x200+1150+60
clock=$E2E_CLOCK

shown() { xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" && e2e_window_opaque "$1"; }
# Faded out of sight: ordered out, or (with a compositor) fully clear.
faded() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" ||
        xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null | grep -q "= 0$"
}
overview_shown() { [ -n "$(e2e_windows_named '^Mirvo Full Picture$')" ]; }


e2e_toggle_full_picture ctrl+alt+f
overview=$(e2e_wait_for_window '^Mirvo Full Picture$')
e2e_wait_for "faded $note" || e2e_fail "the open note stayed on screen under the Full Picture"
e2e_wait_for_keyboard "$overview"

e2e_press Escape
e2e_wait_for '! overview_shown' || e2e_fail "Escape did not close the Full Picture"
e2e_wait_for "shown $note" || e2e_fail "the open note did not come back"
e2e_wait_for "[ \"\$(xdotool getactivewindow)\" = $clock ]" ||
    e2e_fail "the keyboard did not go back to xclock ($clock): $(xdotool getactivewindow)"

e2e_toggle_full_picture ctrl+alt+f
overview=$(e2e_wait_for_window '^Mirvo Full Picture$')
e2e_wait_for_keyboard "$overview"
# The fan opens on the note in front; the waiting note's card is the next one.
e2e_press Right Return
chosen=$(e2e_wait_for_window '^Mirvo note: waiting$')
e2e_wait_for_window_at_rest "$chosen"
overview_shown || e2e_fail "the Full Picture closed when the note opened"
read -r nx ny nw nh <<<"$(e2e_window_geometry "$chosen")"
read -r ox oy ow oh <<<"$(e2e_window_geometry "$overview")"
if [ "$nx" -lt $((ox + ow)) ] && [ "$ox" -lt $((nx + nw)) ] &&
    [ "$ny" -lt $((oy + oh)) ] && [ "$oy" -lt $((ny + nh)) ]; then
    e2e_fail "the note ($nx, $ny, $nw x $nh) opened under the overview ($ox, $oy, $ow x $oh)"
fi
stored_open() { jq -e --arg id "$closed_id" '.notes[] | select(.id == $id) | .isOpen' "$(e2e_notes_file)"; }
e2e_wait_for stored_open || e2e_fail "notes.json does not hold the chosen note as open"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
