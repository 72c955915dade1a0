#!/usr/bin/env bash
# One voice memo at a time, from a private PulseAudio server whose default source is a sine tone:
# while note "one" records, "Record Audio" on note "two" starts nothing (no second capture, no
# second file, no alert), and one's recording goes on: its "Stop Recording" puts the memo into
# one, and after the quit notes.json holds that memo in one and none in two.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_pulseaudio

id_one=1A2B3C4D-0000-4000-8000-000000000021
id_two=1A2B3C4D-0000-4000-8000-000000000022
id_three=1A2B3C4D-0000-4000-8000-000000000023
e2e_open_three_notes "$id_one" "$id_two" "$id_three"

recordings="$(e2e_data_folder)/.voice-recordings"
staged() { ls -A "$recordings" 2>/dev/null | wc -l; }
e2e_open_note_panel "$one" 120 160
e2e_open_popup e2e_click_open_panel_button "Record Audio or Dictate to Note"
e2e_click_menu_row "$E2E_POPUP" "Record Audio"
e2e_wait_for '[ "$(staged)" -gt 0 ]' || e2e_fail "no recording began in $recordings"
E2E_TIMEOUT=60 e2e_wait_until e2e_launch_log_has_or_ended "voice recording took its first audio" || true
e2e_launch_log_has "voice recording took its first audio" ||
    e2e_fail "no audio reached the recording; the sound server's streams: $(pactl list source-outputs)"
files=$(ls "$recordings")
e2e_close_open_panel

# The second start, from another note while one records.
e2e_open_note_panel "$two" 120 160
e2e_open_popup e2e_click_open_panel_button "Record Audio or Dictate to Note"
e2e_click_menu_row "$E2E_POPUP" "Record Audio"
e2e_wait_for_log "voice recording refused"
[ "$(e2e_launch_log_count "voice recording from")" -eq 1 ] || e2e_fail "a second capture started"
e2e_launch_log_has "alert shown:" && e2e_fail "the refused start showed $(e2e_launch_log | grep -F 'alert shown:')"
[ "$(ls "$recordings")" = "$files" ] || e2e_fail "the staging folder holds $(ls "$recordings"), not $files"
e2e_close_open_panel

e2e_click_note_panel_button "$one" 120 160 "Stop Recording"
e2e_wait_for_log "voice memo saved into its note"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
memos() { jq --arg id "$1" '[.notes[] | select(.id == $id) | (.floatingVideos // [])[] | select(.isAudioOnly)] | length' "$(e2e_notes_file)"; }
[ "$(memos "$id_one")" = 1 ] && [ "$(memos "$id_two")" = 0 ] ||
    e2e_fail "one holds $(memos "$id_one") memos and two $(memos "$id_two")"
[ -z "$(ls -A "$recordings")" ] || e2e_fail "the staging folder kept $(ls "$recordings")"
echo "PASS"
