#!/usr/bin/env bash
# "/tab" typed in a note opens the slash palette; Return adds a table in place of the query, and
# Ctrl+Z takes the table away and brings "/tab" back. The table survives a relaunch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

tables() { jq -r '[.notes[].floatingTables // [] | .[]] | length' "$(e2e_notes_file)" 2>/dev/null || true; }
note_text() { jq -r '.notes[0].text' "$(e2e_notes_file)" 2>/dev/null || true; }

e2e_start_with_new_note
xdotool type --delay 40 "Plan /tab"
e2e_wait_for_log "slash palette opened"
e2e_press Return
e2e_wait_for_log "slash command"
e2e_wait_for '[ "$(tables)" = 1 ]' ||
    e2e_fail "no table was added: $(jq -c '.notes[] | {text, floatingTables}' "$(e2e_notes_file)")"
e2e_wait_for '[ "$(note_text)" = "Plan " ]' || e2e_fail "the query stayed: \"$(note_text)\""

e2e_press ctrl+z
e2e_wait_for '[ "$(tables)" = 0 ] && [ "$(note_text)" = "Plan /tab" ]' ||
    e2e_fail "undo left tables=$(tables) text=\"$(note_text)\""
e2e_press ctrl+shift+z
e2e_wait_for '[ "$(tables)" = 1 ] && [ "$(note_text)" = "Plan " ]' ||
    e2e_fail "redo left tables=$(tables) text=\"$(note_text)\""

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
[ "$(tables)" = 1 ] || e2e_fail "after the relaunch: $(jq -c '.notes[] | {text, floatingTables}' "$(e2e_notes_file)")"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
