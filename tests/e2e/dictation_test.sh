#!/usr/bin/env bash
# Dictation and a recording's pill on a private PulseAudio server whose default source is the
# monitor of its null sink, so what paplay plays into the sink is what the microphone hears:
# "Note: " typed, Ctrl+Shift+D shows the blue pill, espeak-ng's "one two three four five"
# played into the sink is written after it, and Ctrl+Shift+D stops. A recording then shows the
# pill, a click on it stops the recording, and the memo gets a transcript. After the quit
# notes.json holds all of it.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
for tool in espeak-ng paplay ffmpeg; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/install-deps.sh)"
done
e2e_start_pulseaudio
# Qt lists no monitor sources as inputs: the monitor is remapped into a source of its own. Qt
# 6.4 takes the first input it lists for the default, so the sine tone goes.
pactl load-module module-remap-source master=null.monitor source_name=dictation_mic >/dev/null ||
    e2e_fail "the null sink's monitor could not be made a source"
pactl set-default-source dictation_mic
pactl unload-module module-sine-source
spoken="$E2E_ROOT/spoken.wav"
# The Klatt voice after half a second of silence is the one the decoder hears best.
espeak-ng -v en-us+klatt -s 136 -w "$E2E_ROOT/espeak.wav" "one two three four five" &&
    ffmpeg -nostdin -v error -y -i "$E2E_ROOT/espeak.wav" -af "adelay=500,apad=pad_dur=1.5" \
        -ar 16000 -ac 1 "$spoken" ||
    e2e_fail "the spoken numbers could not be made"
heard_words()
{
    grep -oiwE 'one|two|three|four|five' <<<"$1" | tr 'A-Z' 'a-z' | sort -u | wc -l
}

e2e_start_window_manager
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8
e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_new_note_with_keyboard
note=$E2E_NOTE
xdotool type --delay 30 "Note: "

e2e_press ctrl+shift+d
e2e_wait_for_log "Dictation started"
e2e_wait_for_log "recording indicator shown: dictating"
pill=$(e2e_wait_for_window '^Mirvo recording indicator$')
paplay --device=null "$spoken" || e2e_fail "paplay could not play into the null sink"
E2E_TIMEOUT=60 e2e_wait_for_log "dictation wrote a phrase"
# On a busy machine the sound server can drop some of the played sound, and the decoder then
# hears other words: the numbers are played again until two of them are written.
written() { jq -r '.notes[0].text // ""' "$(e2e_notes_file)" 2>/dev/null; }
for attempt in 1 2 3 4; do
    E2E_TIMEOUT=15 e2e_wait_for '[ "$(heard_words "$(written)")" -ge 2 ]' && break
    paplay --device=null "$spoken"
done
e2e_press ctrl+shift+d
e2e_wait_for_log "Dictation stopped"
e2e_wait_for_log "recording indicator hidden"

# A recording shows the red pill; a click on it stops the recording and saves the memo.
e2e_open_note_panel "$note" 120 160
e2e_open_popup e2e_click_open_panel_button "Record Audio or Dictate to Note"
e2e_click_menu_row "$E2E_POPUP" "Record Audio"
e2e_wait_for_log "recording indicator shown: recording"
# The muxer may keep up to 32 s of sound before it reports the first audio: the words are
# played until then, and once more after.
heard="voice recording took its first audio"
deadline=$((SECONDS + 90))
until e2e_launch_log_has "$heard" || e2e_mirvo_ended || [ "$SECONDS" -gt "$deadline" ]; do
    paplay --device=null "$spoken"
done
e2e_launch_log_has "$heard" || e2e_fail "no audio reached the recording"
paplay --device=null "$spoken"
pill=$(e2e_wait_for_window '^Mirvo recording indicator$')
xdotool mousemove --window "$pill" 29 19 click 1
e2e_wait_for_log "voice memo saved into its note"
E2E_TIMEOUT=60 e2e_wait_for_log "voice memo transcript stored"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
notes=$(e2e_notes_file)
text=$(jq -r '.notes[0].text' "$notes")
[[ "$text" == "Note: "* ]] || e2e_fail "the note lost what was typed: $text"
[ "$(heard_words "$text")" -ge 2 ] || e2e_fail "the dictation wrote too little: $text"
transcript=$(jq -r '.notes[0].floatingVideos[0].transcript // ""' "$notes")
[ -n "$transcript" ] || e2e_fail "the memo has no transcript: $(jq -c '.notes[0].floatingVideos' "$notes")"
echo "PASS"
