#!/usr/bin/env bash
# Two open notes far apart and an older stacks file that stacks them: the launch puts the second
# note's window behind the first, one title band higher, keeps the old file's bytes in a backup,
# and SIGTERM writes the stack back in the current schema with the same id and members.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

a=0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E10
b=0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E11
stack=5A1C9E2B-7D3F-4B6A-8E0C-1F2D3E4A5B6C
mkdir -p "$(e2e_data_folder)"
jq -n --arg a "$a" --arg b "$b" '{formatVersion: 3, notes: [
        {id: $a, text: "A", color: "yellow", frame: [[100,500],[300,300]], isOpen: true},
        {id: $b, text: "B", color: "yellow", frame: [[500,200],[300,300]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
stacks_file="$(e2e_data_folder)/stacks.json"
jq -n --arg a "$a" --arg b "$b" --arg s "$stack" \
    '{schemaVersion: 7, stacks: [{id: $s, orderedNoteIDs: [$a, $b]}]}' >"$stacks_file"
old_bytes=$(cat "$stacks_file")

e2e_start_mirvo
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"
window_a=$(e2e_note_window_titled A)
window_b=$(e2e_note_window_titled B)
[ -n "$window_a" ] && [ -n "$window_b" ] || e2e_fail "no window titled A and B: $(e2e_note_windows)"
# The front window stays where its note was (the screen is 900 high, y grows down here); the
# one behind it takes its left edge and size, its top a title band higher: the note's own band,
# at least 20 points, not the 17-point step of a crowded pile.
piled() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$(e2e_window_geometry "$window_a")"
    read -r bx by bw bh <<<"$(e2e_window_geometry "$window_b")"
    [ "$ax $ay $aw $ah" = "100 100 300 300" ] && [ "$bx $bw $bh" = "$ax $aw $ah" ] &&
        [ "$by" -le $((ay - 20)) ] && [ "$by" -ge $((ay - 60)) ]
}
E2E_TIMEOUT=3 e2e_wait_for piled ||
    e2e_fail "not piled within 3 s: A $(e2e_window_geometry "$window_a"), B $(e2e_window_geometry "$window_b")"
backup="$stacks_file.pre-schema-7-backup"
[ "$(cat "$backup" 2>/dev/null)" = "$old_bytes" ] || e2e_fail "the backup does not hold the old bytes"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(jq '.schemaVersion' "$stacks_file")" = 8 ] || e2e_fail "not schema 8: $(cat "$stacks_file")"
[ "$(jq -c '[.stacks[] | [.id, .orderedNoteIDs]]' "$stacks_file")" = "[[\"$stack\",[\"$a\",\"$b\"]]]" ] ||
    e2e_fail "the stack was not written back: $(cat "$stacks_file")"
echo "PASS"
