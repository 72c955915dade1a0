#!/usr/bin/env bash
# A voice memo recorded from a private PulseAudio server whose default source is a sine tone:
# text typed before and after Hide All Notes and Show Hidden Notes from the tray stays one text;
# "Record Audio" from the mic of the note's panel records until the tone is heard, the mic's
# "Stop Recording" puts the memo into the note, and after the quit notes.json holds the text
# and a 360 x 48 audio object named "Voice Memo …m4a" whose file is AAC.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v trayer >/dev/null || e2e_fail "trayer is not installed (scripts/install-deps.sh)"
e2e_start_pulseaudio

# The tray menu hands the keyboard to the shown note as a desktop lets it.
e2e_start_window_manager
trayer --edge top --align right --widthtype request --height 24 >"$E2E_ROOT/trayer.log" 2>&1 &
e2e_wait_until xdotool search --class trayer || e2e_fail "trayer did not start: $(cat "$E2E_ROOT/trayer.log")"
e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
icon=$(e2e_wait_for_window '^Mirvo$')
e2e_new_note_with_keyboard
note=$E2E_NOTE
xdotool type --delay 30 "before"

# The tray menu's row of that title, clicked where the menu logged it.
tray_menu_row()
{
    local before tries=0
    # A click just after the menu last closed may only end that menu's grab: click again.
    until before=$(e2e_visible_windows) && xdotool mousemove --window "$icon" 11 11 click 1 &&
        E2E_TIMEOUT=3 e2e_wait_for 'E2E_POPUP=$(e2e_windows_other_than "$before" | head -n 1); [ -n "$E2E_POPUP" ]'; do
        tries=$((tries + 1))
        [ "$tries" -lt 5 ] || e2e_fail "the tray menu did not open"
    done
    e2e_click_menu_row "$E2E_POPUP" "$1"
}
tray_menu_row "Hide All Notes"
e2e_wait_for '[ -z "$(e2e_note_windows)" ]' || e2e_fail "Hide All Notes left the note on screen"
# The note shown and made key takes typed keys in its text, as it did when it was hidden.
focused=$(e2e_launch_log_count "note text took the keyboard")
tray_menu_row "Show Hidden Notes"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_keyboard "$note"
e2e_wait_for_log_after "$focused" "note text took the keyboard"
e2e_press ctrl+End
xdotool type --delay 30 " after"

recordings="$(e2e_data_folder)/.voice-recordings"
staged_bytes() { stat -c %s "$recordings"/mirvo-voice-* 2>/dev/null | head -n 1; }
e2e_open_note_panel "$note" 120 160
e2e_open_popup e2e_click_open_panel_button "Record Audio or Dictate to Note"
e2e_click_menu_row "$E2E_POPUP" "Record Audio"
e2e_wait_for '[ -n "$(staged_bytes)" ]' || e2e_fail "no recording began in $recordings"
[ "$(stat -c %a "$recordings")" = 700 ] || e2e_fail "the staging folder is open to others"
[ "$(stat -c %a "$recordings"/mirvo-voice-*)" = 600 ] || e2e_fail "the recording is open to others"
# The muxer keeps the first 256 KiB in memory, about 32 s of AAC: the staging file
# shows only its header until then, so the program's own word on the first audio is waited for.
heard="voice recording took its first audio"
E2E_TIMEOUT=60 e2e_wait_until e2e_launch_log_has_or_ended "$heard" || true
e2e_launch_log_has "$heard" ||
    e2e_fail "no audio reached the recording; the sound server's streams: $(pactl list source-outputs)"
e2e_click_note_panel_button "$note" 120 160 "Stop Recording"
e2e_wait_for_log "voice memo saved into its note"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
notes=$(e2e_notes_file)
[ "$(jq -r '.notes[0].text' "$notes")" = "before after" ] ||
    e2e_fail "the note holds $(jq -c '.notes[0] | {text, title}' "$notes")"
memo=$(jq -c '.notes[0].floatingVideos[0]' "$notes")
[ "$(jq -r '.isAudioOnly' <<<"$memo")" = true ] &&
    [ "$(jq -r '.naturalWidth' <<<"$memo")" = 360 ] &&
    [ "$(jq -r '.naturalHeight' <<<"$memo")" = 48 ] &&
    jq -r '.filename' <<<"$memo" | grep -Eqx 'Voice Memo [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}\.[0-9]{2}\.[0-9]{2}\.m4a' ||
    e2e_fail "no 360 x 48 audio memo in the note: $memo"
file="$(e2e_data_folder)/Attachments/$(jq -r '.id' <<<"$memo").m4a"
[ "$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name -of csv=p=0 "$file")" = aac ] &&
    awk '{ exit !($1 > 0) }' <<<"$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file")" ||
    e2e_fail "the memo's file is not AAC audio of some length: $(ffprobe -v error -show_streams "$file" 2>&1 | head -n 5)"
[ -z "$(ls -A "$recordings")" ] || e2e_fail "the staging folder kept $(ls "$recordings")"
echo "PASS"
