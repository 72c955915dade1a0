#!/usr/bin/env bash
# A launch whose note viewed last takes the keyboard, with nothing typed, leaves notes.json as it
# found it (its bytes and its modification time): viewing that note again changes no order the
# view dates make. A key typed then is saved, and viewing another note is too.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export QT_LOGGING_RULES="com.mirvo.app.Editor.info=true"

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [
    {id: "00000000-0000-4000-8000-000000000001", text: "Latest", lastViewedAt: 820000000,
     contentEditedAt: 810000000, frame: [[100, 100], [300, 200]]},
    {id: "00000000-0000-4000-8000-000000000002", text: "Earlier", lastViewedAt: 810000000,
     contentEditedAt: 810000000, frame: [[600, 100], [300, 200]]}]}' >"$(e2e_notes_file)"
notes_file=$(e2e_notes_file)
view_dates() { jq -c '[.notes[] | {text, lastViewedAt}]' "$1"; }
stored_text_of() { jq -r --arg id "$1" '.notes[] | select(.id == $id) | .text' "$notes_file"; }
viewed_at() { jq -r --arg id "$1" '.notes[] | select(.id == $id) | .lastViewedAt' "$notes_file"; }

# The first launch writes what it adds to a seeded file; the second starts from that.
e2e_start_mirvo
e2e_wait_for_note_windows 2 || e2e_fail "the note windows did not come up"
e2e_wait_until_files_settle
e2e_stop_mirvo TERM
cp "$notes_file" "$E2E_ROOT/before.json"
written_before=$(stat -c %y "$notes_file")

# The notice of a program that keeps quitting Mirvo would take the keyboard.
sed -i '/^Mirvo.externalQuitLastBundleID=/d' "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"
e2e_start_mirvo
latest=$(e2e_wait_for_window '^Mirvo note: Latest')
e2e_wait_for_note_windows 2 || e2e_fail "the note windows did not come up again"
e2e_activate "$latest"
e2e_wait_for_keyboard "$latest"
e2e_wait_for_log "note text took the keyboard"
e2e_wait_until_files_settle
[ "$(stat -c %y "$notes_file")" = "$written_before" ] ||
    e2e_fail "notes.json was written though nothing changed: $(view_dates "$E2E_ROOT/before.json") became $(view_dates "$notes_file")"
cmp -s "$E2E_ROOT/before.json" "$notes_file" || e2e_fail "notes.json changed though nothing did"

xdotool type "x"
e2e_wait_for '[ "$(stored_text_of 00000000-0000-4000-8000-000000000001)" = Latestx ]' ||
    e2e_fail "the key typed after the launch was not saved: $(stored_text_of 00000000-0000-4000-8000-000000000001)"

# Another note viewed moves ahead of the first: its date is saved without a key typed.
viewed_before=$(viewed_at 00000000-0000-4000-8000-000000000002)
earlier=$(e2e_wait_for_window '^Mirvo note: Earlier')
e2e_activate "$earlier"
e2e_wait_for "[ \"\$(viewed_at 00000000-0000-4000-8000-000000000002)\" != $viewed_before ]" ||
    e2e_fail "viewing another note was not saved"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
