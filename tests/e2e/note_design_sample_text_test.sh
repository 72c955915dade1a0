#!/usr/bin/env bash
# The Note Design tab's sample note is the editor of what new notes start with: "Call Mum"
# typed into it is stored, and so are the checklist its right-click menu adds and the divider
# its title band's settings button adds; a note made from the tray starts with them, and one
# made after a relaunch with the text. Dragging the sample's bottom-right handle 40 px right
# stores a default width 40 larger. Under openbox, trayer the tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray
neutral_spot() { xdotool mousemove 720 450; }
neutral_spot

jq -n '{hasShownWelcomeNote: true, hasPresentedNoteDesignSample: true, alwaysShowFanBubble: false,
        springEnabled: false, defaultWidth: 305, defaultHeight: 455}' >"$(e2e_data_folder)/preferences.json"
one=3D4E5F60-0000-4000-8000-0000000000B1
jq -n --arg one "$one" '{formatVersion: 3, notes: [
    {id: $one, text: "one", color: "yellow", frame: [[300, 200], [300, 300]], isOpen: true,
     lastViewedAt: 700000002}]}' >"$(e2e_notes_file)"
preferences() { cat "$(e2e_data_folder)/preferences.json"; }
settings="$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"
stored_default_text() { grep -F 'mirvo.defaultNewNoteText=' "$settings" 2>/dev/null | cut -d= -f2-; }
prefs_window() { e2e_windows_named '^(Note Design|General|Fan & Spring|Appearance|Displays|Shortcuts|Advanced|About)( — Mirvo)?$' | head -n 1; }
prefs_title() { xdotool getwindowname "$(prefs_window)" 2>/dev/null | sed 's/ — Mirvo$//'; }
click_tab()
{
    local width
    width=$(e2e_window_geometry "$1" | cut -d' ' -f3)
    xdotool mousemove --window "$1" $(((width - 8 * 78 - 7 * 4) / 2 + $2 * 82 + 39)) 32 click 1
}
new_notes() { jq -r '[.notes[] | select(.id != "'"$one"'")] | map(.text) | join("|")' <"$(e2e_notes_file)"; }
first_new_note_checklists()
{
    jq -r '[.notes[] | select(.id != "'"$one"'")][0].floatingChecklists // [] | map(.items | length) | join(",")' <"$(e2e_notes_file)"
}

e2e_start_mirvo
e2e_wait_for_note_windows 1 || e2e_fail "the note did not open"
e2e_give_keyboard "$(e2e_note_window_titled one)"
e2e_press ctrl+comma
e2e_wait_for '[ -n "$(prefs_window)" ]' || e2e_fail "Ctrl+, opened no preferences window"
prefs=$(prefs_window)
e2e_wait_for_window_at_rest "$prefs"
# The tab logs where its controls are after a tab change: over to Shortcuts and back.
click_tab "$prefs" 5
e2e_wait_for '[ "$(prefs_title)" = "Shortcuts" ]' || e2e_fail "the Shortcuts tab did not show: '$(prefs_title)'"
e2e_wait_for_window_at_rest "$prefs"
click_tab "$prefs" 0
e2e_wait_for '[ "$(prefs_title)" = "Note Design" ]' || e2e_fail "the Note Design tab did not show: '$(prefs_title)'"
e2e_wait_for_window_at_rest "$prefs"

e2e_click_logged_row preferences "$prefs" "Sample note"
xdotool type --delay 40 "Call Mum"
e2e_wait_for '[ "$(stored_default_text)" = "Call Mum" ]' ||
    e2e_fail "the default text is not stored: '$(stored_default_text)'"
e2e_open_popup e2e_at_logged_row preferences "$prefs" "Sample note" click 3
e2e_click_menu_row "$E2E_POPUP" "Checklist"
e2e_wait_for 'jq -e "(.defaultFloatingObjects.checklists | length) == 1" <(preferences) >/dev/null' ||
    e2e_fail "the sample's menu stored no default checklist: $(jq -c .defaultFloatingObjects <(preferences))"
# The settings button of the sample's title band opens the same menu, through the header strip.
e2e_open_popup e2e_at_logged_row preferences "$prefs" "Note Settings" click 1
e2e_click_menu_row "$E2E_POPUP" "Divider"
e2e_wait_for 'jq -e "(.defaultFloatingObjects.dividers | length) == 1" <(preferences) >/dev/null' ||
    e2e_fail "the title band's settings button stored no default divider: $(jq -c .defaultFloatingObjects <(preferences))"

e2e_at_logged_row preferences "$prefs" "Resize preview note from bottom right" mousedown 1
for _ in 1 2 3 4; do xdotool mousemove_relative -- 10 0; done
xdotool mouseup 1
e2e_wait_for 'jq -e ".defaultWidth == 345" <(preferences) >/dev/null' ||
    e2e_fail "the default width is not 40 larger: $(jq -c '{defaultWidth, defaultHeight}' <(preferences))"
e2e_give_keyboard "$prefs"
xdotool key alt+F4
e2e_wait_for '[ -z "$(prefs_window)" ]' || e2e_fail "the preferences window stayed open"

icon=$(e2e_wait_for_window '^Mirvo$')
e2e_open_popup xdotool mousemove --window "$icon" 11 11 click 1
e2e_click_menu_row "$E2E_POPUP" "New Note"
e2e_wait_for_note_count 2 || e2e_fail "the tray's New Note made no note"
e2e_wait_for '[ "$(new_notes)" = "Call Mum" ]' || e2e_fail "the new note does not start with the text: '$(new_notes)'"
e2e_wait_for '[ "$(first_new_note_checklists)" = "1" ]' ||
    e2e_fail "the new note does not hold one empty checklist: '$(first_new_note_checklists)'"
e2e_wait_for '[ "$(jq -r "[.notes[] | select(.id != \"$one\")][0].floatingDividers | length" <"$(e2e_notes_file)")" = 1 ]' ||
    e2e_fail "the new note does not hold the default divider"

neutral_spot
e2e_stop_mirvo TERM
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes"
[ "$(stored_default_text)" = "Call Mum" ] || e2e_fail "the default text did not survive the relaunch"
e2e_new_note_with_keyboard
e2e_wait_for_note_count 3 || e2e_fail "Ctrl+Alt+N made no note"
e2e_wait_for '[ "$(new_notes)" = "Call Mum|Call Mum" ]' ||
    e2e_fail "the note made after the relaunch does not start with the text: '$(new_notes)'"
neutral_spot
e2e_stop_mirvo TERM
echo "PASS"
