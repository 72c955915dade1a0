#!/usr/bin/env bash
# A note "Plan" with the word "secret" redacted and a picture in its text: the panel's Export As… ▸
# Markdown, a folder typed into the folder dialog and Return give "Plan/Plan.md" with the word
# masked and "Plan/attachments" with the picture; "Copy as Markdown" then puts the same text on
# the clipboard, the picture named but not linked.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
EDITOR_TESTS="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$EDITOR_TESTS" ] || e2e_fail "no $EDITOR_TESTS"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

MIRVO_E2E_MARKDOWN_SEED_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
    "$EDITOR_TESTS" --gtest_filter='MarkdownPlanSeeder.*' >"$E2E_ROOT/seed.log" 2>&1 ||
    e2e_fail "could not seed the note: $(cat "$E2E_ROOT/seed.log")"
# The folder the export reveals goes to a stand-in file viewer that only notes it.
mkdir -p "$E2E_ROOT/bin"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$E2E_ROOT/revealed" >"$E2E_ROOT/bin/xdg-open"
chmod +x "$E2E_ROOT/bin/xdg-open"
export PATH="$E2E_ROOT/bin:$PATH"
chosen="$E2E_ROOT/exports"
mkdir -p "$chosen"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"

e2e_open_note_panel "$note" 60 40
e2e_open_popup e2e_click_open_panel_button "Export As…"
e2e_click_menu_row "$E2E_POPUP" Markdown
dialog=$(e2e_wait_for_window '^Choose where to save "Plan"$')
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $dialog ]" ||
    e2e_fail "the folder dialog did not take the keyboard"
xdotool type --delay 20 "$chosen"
xdotool key Return

markdown="$chosen/Plan/Plan.md"
e2e_wait_for "[ -s '$markdown' ]" || e2e_fail "no $markdown: $(ls -R "$chosen")"
expected=$(printf '# Plan\n\nMeet at ██████ spot\n\n![photo.png](attachments/photo.png)')
[ "$(cat "$markdown")" = "$expected" ] || e2e_fail "Plan.md holds: $(cat "$markdown")"
grep -qF secret "$markdown" && e2e_fail "Plan.md shows the redacted word"
[ "$(ls "$chosen/Plan/attachments")" = photo.png ] ||
    e2e_fail "the attachments folder holds: $(ls -A "$chosen/Plan/attachments" 2>&1)"
file "$chosen/Plan/attachments/photo.png" | grep -q 'PNG image data, 24 x 16' ||
    e2e_fail "the picture is not the note's: $(file "$chosen/Plan/attachments/photo.png")"
e2e_wait_for "grep -qF '$chosen' '$E2E_ROOT/revealed' 2>/dev/null" ||
    e2e_fail "the export folder was not revealed"

e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "the panel stayed open after the export"
e2e_open_note_panel "$note" 60 40
e2e_open_popup e2e_click_open_panel_button "Export As…"
e2e_click_menu_row "$E2E_POPUP" "Copy as Markdown"
copied=$(printf '# Plan\n\nMeet at ██████ spot\n\nphoto.png')
e2e_wait_for '[ "$(xclip -selection clipboard -o 2>/dev/null)" = "$copied" ]' ||
    e2e_fail "the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
