#!/usr/bin/env bash
# A word redacted from the text's right-click menu is stored redacted, and a copy of the whole
# note reaches other programs with that word masked.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
STORED_NOTE_READER="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$STORED_NOTE_READER" ] || e2e_fail "no $STORED_NOTE_READER"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

# Prints one "E2E-REDACTED text=... redacted=..." line per stored note.
stored_redactions()
{
    MIRVO_E2E_DATA_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
        "$STORED_NOTE_READER" --gtest_filter='StoredNoteReader.*' | grep '^E2E-REDACTED' || true
}
stored_redactions_match() { stored_redactions | grep -qxF -- "$1"; }

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_press ctrl+alt+n
note=$(e2e_wait_for_window '^Mirvo note: ')
xdotool mousemove --window "$note" 120 160 click 1
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" || e2e_fail "the note did not take the keyboard"
xdotool type --delay 40 "my secret pin"
e2e_wait_until stored_redactions_match "E2E-REDACTED text=my secret pin redacted=" ||
    e2e_fail "the typed note was not saved: $(stored_redactions)"

# Double-click "secret": a user finds it on the first line; the mouse selection (PRIMARY)
# tells when the word is selected.
word_x=""
word_y=""
for y in $(seq 34 4 90); do
    for x in 50 56 62; do
        printf '' | xclip -selection primary
        xdotool mousemove --window "$note" "$x" "$y" click --repeat 2 --delay 80 1
        sleep 0.2
        if [ "$(xclip -selection primary -o 2>/dev/null)" = secret ]; then
            word_x=$x word_y=$y
            break 2
        fi
    done
done
[ -n "$word_y" ] || e2e_fail "no double-click selected \"secret\""

# Right-click the selected word and choose "Redact", the last item of its menu.
xdotool mousemove --window "$note" "$word_x" "$word_y" click 3
sleep 0.4
xdotool key Up Return
e2e_wait_until stored_redactions_match "E2E-REDACTED text=my secret pin redacted=3+6" ||
    e2e_fail "\"secret\" was not stored redacted: $(stored_redactions)"

masked='my ██████ pin'
xdotool key --clearmodifiers ctrl+a ctrl+c
e2e_wait_for "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = '$masked' ]" ||
    e2e_fail "the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
stored_redactions_match "E2E-REDACTED text=my secret pin redacted=3+6" ||
    e2e_fail "after quit: $(stored_redactions)"
echo "PASS"
