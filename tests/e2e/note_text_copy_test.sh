#!/usr/bin/env bash
# "Copy as Text" in a note's panel puts the note's title and text on the clipboard as plain text
# alone.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

jq -n '{formatVersion: 3, notes: [
        {id: "5A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9", title: "Plan", text: "Buy milk",
         color: "yellow", frame: [[200, 200], [420, 360]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"

e2e_open_note_panel "$note" 60 40
e2e_open_popup e2e_click_open_panel_button "Export As…"
e2e_click_menu_row "$E2E_POPUP" "Copy as Text"
expected=$(printf 'Plan\n\nBuy milk')
e2e_wait_for '[ "$(xclip -selection clipboard -o 2>/dev/null)" = "$expected" ]' ||
    e2e_fail "the clipboard holds '$(xclip -selection clipboard -o 2>&1)'"
targets=$(xclip -selection clipboard -t TARGETS -o)
if grep -qE '^(text/html|text/rtf|text/markdown|image/|text/uri-list|application/)' <<<"$targets"; then
    e2e_fail "the copy offers more than plain text: $(tr '\n' ' ' <<<"$targets")"
fi

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
