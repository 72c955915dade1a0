#!/usr/bin/env bash
# A note with a redacted word, copied with the keyboard, reaches other programs masked and marked
# for clipboard managers; a mouse selection fills PRIMARY with public formats only.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
EDITOR_TESTS="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$EDITOR_TESTS" ] || e2e_fail "no $EDITOR_TESTS"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

MIRVO_E2E_SEED_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
    "$EDITOR_TESTS" --gtest_filter='StoredNoteSeeder.*' >"$E2E_ROOT/seed.log" 2>&1 ||
    e2e_fail "could not seed the note: $(cat "$E2E_ROOT/seed.log")"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
xdotool mousemove --window "$note" 200 200 click 1
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" || e2e_fail "the note did not take the keyboard"

masked='my ██████ pin'
xdotool key --clearmodifiers ctrl+a ctrl+c
e2e_wait_for "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = '$masked' ]" ||
    e2e_fail "the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"
xclip -selection clipboard -t TARGETS -o | grep -qxF org.nspasteboard.ConcealedType ||
    e2e_fail "no concealed marker among: $(xclip -selection clipboard -t TARGETS -o | tr '\n' ' ')"

# A drag from below the text to above it selects all of it with the mouse. It starts away from
# the focus click: a press at that spot soon after it would be a double click, selecting words.
xdotool mousemove --window "$note" 120 160 mousedown 1
for y in 140 110 80 50 30 10; do xdotool mousemove --window "$note" 20 "$y"; sleep 0.05; done
xdotool mouseup 1
e2e_wait_for "xclip -selection primary -o 2>/dev/null | grep -qF '██████'" ||
    e2e_fail "PRIMARY holds '$(xclip -selection primary -o 2>&1)'"
targets=$(xclip -selection primary -t TARGETS -o)
if grep -q '^com\.mirvo\.' <<<"$targets"; then
    e2e_fail "PRIMARY offers private formats: $(tr '\n' ' ' <<<"$targets")"
fi
xclip -selection primary -o | grep -qF secret && e2e_fail "PRIMARY shows the redacted word"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
