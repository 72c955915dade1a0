#!/usr/bin/env bash
# A sound source that delivers nothing: the recording's capture is started once more, then the
# recording ends with "Couldn't start recording" instead of running on in silence, and nothing
# is left in the staging folder or the note.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_pulseaudio
# A suspended source keeps its streams connected and sends them no samples.
pactl suspend-source sine_input 1

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_new_note_with_keyboard
note=$E2E_NOTE
xdotool type --delay 30 "kept"

e2e_open_note_panel "$note" 120 160
e2e_open_popup e2e_click_open_panel_button "Record Audio or Dictate to Note"
e2e_click_menu_row "$E2E_POPUP" "Record Audio"
E2E_TIMEOUT=60 e2e_wait_for_log "starting the capture again"
E2E_TIMEOUT=60 e2e_wait_for_log "alert shown: microphone-unavailable"
e2e_launch_log_has "voice recording took its first audio" && e2e_fail "a suspended source was heard"
recordings="$(e2e_data_folder)/.voice-recordings"
[ -z "$(ls -A "$recordings" 2>/dev/null)" ] || e2e_fail "the staging folder kept $(ls "$recordings")"

e2e_stop_mirvo TERM
notes=$(e2e_notes_file)
[ "$(jq -r '.notes[0].text' "$notes")" = kept ] && [ "$(jq '.notes[0].floatingVideos // [] | length' "$notes")" = 0 ] ||
    e2e_fail "the note holds $(jq -c '.notes[0] | {text, floatingVideos}' "$notes")"
echo "PASS"
