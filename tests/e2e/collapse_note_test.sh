#!/usr/bin/env bash
# A right click on a note's top band opens the panel of its commands beside the note. "Collapse"
# there folds the note to its band and notes.json keeps the expanded frame; the note is still
# collapsed after a relaunch, a double click on the band opens it to its stored height, Return
# puts the caret back in the text, and another double click folds it again. "Show on All
# Desktops" puts the window on every desktop (_NET_WM_DESKTOP 0xFFFFFFFF), again after a relaunch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

window_height() { e2e_window_geometry "$1" | cut -d" " -f4; }
# Right-clicks the note's rim below its title band (the band has the title menu): the panel goes
# to E2E_PANEL once it is up and at rest.
open_panel() { e2e_open_note_panel "$1" 4 120; }
# Clicks the open panel's row of that title and waits for the panel to close.
click_panel_row()
{
    e2e_click_open_panel_button "$1"
    e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "the panel stayed open after its command"
}
# Clear of the title text (a double click there renames the note) and of the close button.
double_click_band() { xdotool mousemove --window "$1" 40 15 click --repeat 2 --delay 80 1; }
desktop_hint() { xprop -id "$1" _NET_WM_DESKTOP | awk '{print $NF}'; }

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_new_note_with_keyboard
window=$E2E_NOTE
xdotool type --delay 30 "Hello"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = Hello ]' ||
    e2e_fail "the typed text was not saved"
expanded=$(jq -c '.notes[0].frame' "$(e2e_notes_file)")
expanded_height=$(window_height "$window")

open_panel "$window"
read -r note_x _ note_w _ < <(e2e_window_geometry "$window")
read -r panel_x _ panel_w _ < <(e2e_window_geometry "$E2E_PANEL")
[ "$panel_x" -ge $((note_x + note_w)) ] || [ $((panel_x + panel_w)) -le "$note_x" ] ||
    e2e_fail "the panel at x $panel_x ($panel_w wide) overlaps the note at $note_x ($note_w wide)"
click_panel_row Collapse
# The band is the title strip of a note that shows its title (a note from the New Note key
# does), else 37.
e2e_wait_for '[ "$(window_height "$window")" -lt 60 ]' ||
    e2e_fail "the window is $(window_height "$window") high, not folded to its band"
# The fold is animated: the band is read once it has ended.
e2e_wait_for_window_at_rest "$window"
band=$(window_height "$window")
[ "$band" -gt 37 ] || e2e_fail "the window folded to $band, not to its title band"
e2e_wait_for '[ "$(jq ".notes[0].isCollapsed" "$(e2e_notes_file)")" = true ]' ||
    e2e_fail "notes.json does not hold the note as collapsed"
[ "$(jq -c '.notes[0].frame' "$(e2e_notes_file)")" = "$expanded" ] ||
    e2e_fail "the stored frame is $(jq -c '.notes[0].frame' "$(e2e_notes_file)"), not $expanded"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
window=$(e2e_wait_for_window '^Mirvo note: ')
# Built at the plain band's 37, then its title band's height once the title is laid out. The
# band is a fraction of a pixel high, and each edge rounds to the pixel apart.
e2e_wait_for '[ "$(window_height "$window")" -ge $((band - 1)) ] && [ "$(window_height "$window")" -le $((band + 1)) ]' ||
    e2e_fail "after the relaunch the window is $(window_height "$window") high, not $band"

double_click_band "$window"
e2e_wait_for '[ "$(window_height "$window")" = "$expanded_height" ]' ||
    e2e_fail "expanded to $(window_height "$window"), not $expanded_height"
e2e_wait_for '[ "$(jq ".notes[0].isCollapsed" "$(e2e_notes_file)")" = false ]' ||
    e2e_fail "notes.json still holds the note as collapsed"
# Return hands the text the keyboard on the program's next turn: keys sent before it would be lost.
e2e_press Return
e2e_wait_for_log "NoteWindow: Return gave the text the keyboard"
e2e_press ctrl+End
xdotool type --delay 30 " again"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = "Hello again" ]' ||
    e2e_fail "notes.json holds '$(jq -r ".notes[0].text" "$(e2e_notes_file)")'"
# The panel opens from the rim below the band, so before the note folds again.
[ "$(desktop_hint "$window")" != 4294967295 ] || e2e_fail "the note is on every desktop already"
# The toggle acts at once and leaves the panel open; Escape closes it.
open_panel "$window"
e2e_click_open_panel_button "Show on All Desktops"
e2e_wait_for '[ "$(desktop_hint "$window")" = 4294967295 ]' ||
    e2e_fail "_NET_WM_DESKTOP is $(desktop_hint "$window") after Show on All Desktops"
e2e_close_open_panel
double_click_band "$window"
e2e_wait_for "[ \"\$(window_height $window)\" = $band ]" ||
    e2e_fail "a double click on the band left the window $(window_height "$window") high"
e2e_wait_for '[ "$(jq ".notes[0].showsOnAllSpaces" "$(e2e_notes_file)")" = true ]' ||
    e2e_fail "notes.json does not hold the note as on all desktops"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the second SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
window=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for '[ "$(desktop_hint "$window")" = 4294967295 ]' ||
    e2e_fail "after the relaunch _NET_WM_DESKTOP is $(desktop_hint "$window")"
e2e_stop_mirvo TERM
echo "PASS"
