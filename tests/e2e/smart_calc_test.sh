#!/usr/bin/env bash
# Smart calc in a note: "price = 10", then "cost = price * 2" accepted with Tab writes its live
# result "→ 20"; changing 10 to 12 rewrites it to 24, Ctrl+Z takes the change and the rewrite
# back together and Ctrl+Shift+Z brings both again. notes.json keeps the result as one live
# calculation, and after a relaunch changing the price again still rewrites it.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
export LANG=en_US.UTF-8
unset LC_ALL
e2e_setup "$1"
e2e_start_window_manager
e2e_start_with_new_note

stored_text() { jq -r '.notes[0].text // empty' "$(e2e_notes_file)" 2>/dev/null; }
stored_text_has() { stored_text | grep -qF -- "$1"; }

xdotool type --delay 40 "price = 10"
xdotool key --delay 40 Return
xdotool type --delay 40 "cost = price * 2"
e2e_wait_until stored_text_has "cost = price * 2" ||
    e2e_fail "the calculation was not typed: $(stored_text)"
xdotool key --delay 40 Tab
e2e_wait_until stored_text_has "cost = price * 2  → 20" ||
    e2e_fail "Tab did not accept the result: $(stored_text)"

# 10 becomes 12 at the end of the first line.
xdotool key --delay 40 ctrl+Home End shift+Left
xdotool type --delay 40 "2"
e2e_wait_until stored_text_has "cost = price * 2  → 24" ||
    e2e_fail "the result did not follow the price: $(stored_text)"
stored_text_has "price = 12" || e2e_fail "the price was not typed: $(stored_text)"

# One undo takes the typing and its recalculated result back; redo brings both again.
xdotool key --delay 40 ctrl+z
e2e_wait_until stored_text_has "cost = price * 2  → 20" ||
    e2e_fail "Ctrl+Z did not take the rewritten result back: $(stored_text)"
stored_text_has "price = 10" || e2e_fail "Ctrl+Z left the typed price: $(stored_text)"
xdotool key --delay 40 ctrl+shift+z
e2e_wait_until stored_text_has "cost = price * 2  → 24" ||
    e2e_fail "Ctrl+Shift+Z did not bring the result again: $(stored_text)"
stored_text_has "price = 12" || e2e_fail "Ctrl+Shift+Z did not bring the price again: $(stored_text)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
stored_text_has "cost = price * 2  → 24" || e2e_fail "after quit: $(stored_text)"
calcs=$(jq -c '[.notes[0].liveCalcs[]? | {expression, snapshot, kind, localeIdentifier}]' \
    "$(e2e_notes_file)")
[ "$calcs" = '[{"expression":"price * 2","snapshot":"24","kind":"stored","localeIdentifier":"en_US"}]' ] ||
    e2e_fail "the stored live calculations: $calcs"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_focus_note_text "$note"
xdotool key --delay 40 ctrl+Home End BackSpace
xdotool type --delay 40 "3"
e2e_wait_until stored_text_has "cost = price * 2  → 26" ||
    e2e_fail "the relaunched note's result did not follow the price: $(stored_text)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
