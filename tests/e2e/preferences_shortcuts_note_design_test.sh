#!/usr/bin/env bash
# In the preferences, the Stack Notes field records Ctrl+Alt+K and the Note Design tab's pink
# swatch becomes the colour of new notes. Once the window is closed Ctrl+Alt+S stacks nothing,
# a note made from the tray is pink and Ctrl+Alt+K stacks the visible notes; after a relaunch a
# note made with Ctrl+Alt+N is pink too.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray
neutral_spot() { xdotool mousemove 720 450; }
neutral_spot

jq -n '{hasShownWelcomeNote: true, alwaysShowFanBubble: false, springEnabled: true,
        springShowOnMouseover: false, springAutoHideSeconds: 0}' >"$(e2e_data_folder)/preferences.json"
one=3D4E5F60-0000-4000-8000-0000000000A1
two=3D4E5F60-0000-4000-8000-0000000000A2
jq -n --arg one "$one" --arg two "$two" '{formatVersion: 3, notes: [
    {id: $one, text: "one", color: "yellow", frame: [[300, 200], [300, 300]], isOpen: true,
     lastViewedAt: 700000002},
    {id: $two, text: "two", color: "blue", frame: [[700, 250], [300, 300]], isOpen: true,
     lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
preferences() { cat "$(e2e_data_folder)/preferences.json"; }
prefs_window() { e2e_windows_named '^(Note Design|General|Fan & Spring|Appearance|Displays|Shortcuts|Advanced|About)( — Mirvo)?$' | head -n 1; }
prefs_title() { xdotool getwindowname "$(prefs_window)" 2>/dev/null | sed 's/ — Mirvo$//'; }
# The tab bar's buttons: 78 points wide, 4 apart, centred in the window, 5 below its top.
click_tab()
{
    local width
    width=$(e2e_window_geometry "$1" | cut -d' ' -f3)
    xdotool mousemove --window "$1" $(((width - 8 * 78 - 7 * 4) / 2 + $2 * 82 + 39)) 32 click 1
}

e2e_start_mirvo
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"
window_one=$(e2e_note_window_titled one)
e2e_give_keyboard "$window_one"
e2e_press ctrl+comma
e2e_wait_for '[ -n "$(prefs_window)" ]' || e2e_fail "Ctrl+, opened no preferences window"
prefs=$(prefs_window)
e2e_wait_for_window_at_rest "$prefs"

click_tab "$prefs" 5
e2e_wait_for '[ "$(prefs_title)" = "Shortcuts" ]' || e2e_fail "the Shortcuts tab did not show: '$(prefs_title)'"
e2e_wait_for_window_at_rest "$prefs"
e2e_click_logged_row preferences "$prefs" "Stack Notes keyboard shortcut"
e2e_wait_for_log "global shortcuts paused for capture" || e2e_fail "the recording did not start"
e2e_press ctrl+alt+k
# Stored as K (40) with Ctrl and Alt (the command and option bits).
e2e_wait_for 'jq -e ".stackNotesShortcut.keyCode == 40 and .stackNotesShortcut.modifierRawValue == 1572864" <(preferences) >/dev/null' ||
    e2e_fail "preferences.json does not hold Ctrl+Alt+K for Stack Notes: $(jq -c .stackNotesShortcut <(preferences))"
e2e_launch_log_has 'shortcut recorded: "Ctrl+Alt+K"' || e2e_fail "the field did not show Ctrl+Alt+K"

click_tab "$prefs" 0
e2e_wait_for '[ "$(prefs_title)" = "Note Design" ]' || e2e_fail "the Note Design tab did not show: '$(prefs_title)'"
e2e_wait_for_window_at_rest "$prefs"
e2e_click_logged_row preferences "$prefs" "Pink"
e2e_wait_for 'jq -e ".defaultColor == \"pink\"" <(preferences) >/dev/null' ||
    e2e_fail "preferences.json does not hold pink for new notes: $(jq -c .defaultColor <(preferences))"
e2e_give_keyboard "$prefs"
xdotool key alt+F4
e2e_wait_for '[ -z "$(prefs_window)" ]' || e2e_fail "the preferences window stayed open"

neutral_spot
window_two=$(e2e_note_window_titled two)
piled() {
    local x_one x_two _
    read -r x_one _ <<<"$(e2e_window_geometry "$window_one")"
    read -r x_two _ <<<"$(e2e_window_geometry "$window_two")"
    [ "$x_one" -eq 28 ] && [ "$x_two" -eq 28 ]
}
geometries() { echo "one $(e2e_window_geometry "$window_one"), two $(e2e_window_geometry "$window_two")"; }
# Every note made here, none of the two the test started with.
new_notes_pink() {
    jq -e '[.notes[] | select(.id != "'"$one"'" and .id != "'"$two"'") | .color] | length > 0 and all(. == "pink")' \
        <"$(e2e_notes_file)" >/dev/null
}

# The old key first; the note made from the tray after it shows the press has been handled.
e2e_press ctrl+alt+s
e2e_open_tray_menu
# The tray menu's first row is "New Note".
e2e_press Down Return
e2e_wait_for_note_count 3 || e2e_fail "the tray's New Note made no note"
! piled || e2e_fail "Ctrl+Alt+S still stacks the notes: $(geometries)"
e2e_wait_until_files_settle
new_notes_pink || e2e_fail "the note made from the tray is not pink: $(jq -c '[.notes[].color]' <"$(e2e_notes_file)")"

e2e_press ctrl+alt+k
e2e_wait_for piled || e2e_fail "Ctrl+Alt+K did not stack the notes: $(geometries)"

neutral_spot
e2e_stop_mirvo TERM
e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes"
e2e_wait_for_log "Mirvo launched"
e2e_press ctrl+alt+n
e2e_wait_for_note_count 4 || e2e_fail "Ctrl+Alt+N made no note after the relaunch"
e2e_wait_until_files_settle
new_notes_pink || e2e_fail "the note made after the relaunch is not pink: $(jq -c '[.notes[].color]' <"$(e2e_notes_file)")"
neutral_spot
e2e_stop_mirvo TERM
echo "PASS"
