#!/usr/bin/env bash
# A right click in the middle of a note's text opens the note's panel beside the note, on its
# right, and no menu of the text's own; Escape closes the panel. Opened again from near the
# bottom of the note, which stands at the screen's bottom edge, the panel is whole on the screen;
# a click in another program's window closes it. Under openbox, where the panel takes the
# keyboard as it would on a desktop.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

text=$(printf 'alpha beta gamma delta epsilon\n%.0s' $(seq 24))
mkdir -p "$(e2e_data_folder)"
# In the design's space, y up: the note's bottom edge is 4 points above the screen's.
jq -n --arg text "$text" '{formatVersion: 3, notes: [
        {id: "5A1C2E3F-4B5D-4E6F-8A7B-9C0D1E2F3A4B", text: $text, color: "yellow",
         frame: [[400, 4], [320, 420]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"
read -r _ note_y _ note_h <<<"$(e2e_window_geometry "$note")"
read -r screen_w screen_h <<<"$(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[1], s[2]}')"
[ $((note_y + note_h)) -ge $((screen_h - 8)) ] || e2e_fail "the note does not reach the bottom edge: y $note_y, height $note_h"

# The middle of the text: a word of the twelfth line or so.
before=$(e2e_visible_windows)
e2e_open_note_panel "$note" 60 $((note_h / 2))
[ "$(e2e_windows_other_than "$before")" = "$E2E_PANEL" ] ||
    e2e_fail "more than the panel opened: $(e2e_windows_other_than "$before" | tr '\n' ' ')"
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $E2E_PANEL ]" || e2e_fail "the panel did not take the keyboard"
read -r note_x _ note_w _ <<<"$(e2e_window_geometry "$note")"
read -r panel_x _ _ _ <<<"$(e2e_window_geometry "$E2E_PANEL")"
[ "$panel_x" -ge $((note_x + note_w)) ] || e2e_fail "the panel at x $panel_x is not right of the note ($note_x + $note_w)"
xdotool key Escape
e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "Escape left the panel open"

# Near the note's bottom, 12 pixels above the screen's edge: the panel moves up to show whole.
e2e_open_note_panel "$note" 60 $((note_h - 12))
e2e_wait_for_window_at_rest "$E2E_PANEL"
read -r panel_x panel_y panel_w panel_h <<<"$(e2e_window_geometry "$E2E_PANEL")"
[ "$panel_h" -gt 100 ] || e2e_fail "the panel is only $panel_h pixels tall"
[ "$panel_y" -ge 0 ] && [ $((panel_y + panel_h)) -le "$screen_h" ] &&
    [ "$panel_x" -ge 0 ] && [ $((panel_x + panel_w)) -le "$screen_w" ] ||
    e2e_fail "the panel at $panel_x,$panel_y ($panel_w x $panel_h) is not whole on the $screen_w x $screen_h screen"

# Another program's window, clear of the note and its panel: a click there closes the panel.
xclock -geometry 120x120+20+20 >/dev/null 2>&1 &
e2e_wait_for 'xdotool search --onlyvisible --class xclock' || e2e_fail "xclock did not show"
clock=$(xdotool search --onlyvisible --class xclock | head -n 1)
xdotool mousemove --window "$clock" 60 60 click 1
e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "a click on another program left the panel open"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
