#!/usr/bin/env bash
# A stacks file that another program left with one record that is no stack and a stack whose
# number needs more than 32 bits. The program keeps the good stack with its number, copies the
# file aside before it first rewrites it, and writes the good stack back at the quit.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

a=3D5F7A9C-0000-4000-8000-00000000000A
b=3D5F7A9C-0000-4000-8000-00000000000B
good=3D5F7A9C-0000-4000-8000-0000000000F1
bad=3D5F7A9C-0000-4000-8000-0000000000F2
mkdir -p "$(e2e_data_folder)"
jq -n --arg a "$a" --arg b "$b" '{formatVersion: 3, notes: [
    {id: $a, text: "alpha", color: "yellow", frame: [[200, 300], [300, 320]], isOpen: false},
    {id: $b, text: "beta", color: "blue", frame: [[600, 300], [300, 320]], isOpen: false}]}' \
    >"$(e2e_notes_file)"
stacks_file="$(e2e_data_folder)/stacks.json"
jq -n --arg a "$a" --arg b "$b" --arg good "$good" --arg bad "$bad" '
    {schemaVersion: 8, bookmarks: [],
     stacks: [{id: $good, orderedNoteIDs: [$a, $b], ordinal: 3000000000, name: "Trips"},
              {id: $bad, orderedNoteIDs: "not a list"}]}' >"$stacks_file"
original=$(cat "$stacks_file")

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 0 open"
e2e_wait_for_log "damaged records of stacks.json were left out"
copies() { find "$(e2e_data_folder)" -maxdepth 1 -name 'stacks (corrupt *).json'; }
[ "$(copies | wc -l)" -eq 1 ] || e2e_fail "no single copy of the damaged file: $(copies)"
[ "$(cat "$(copies)")" = "$original" ] || e2e_fail "the copy differs from the damaged file"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
kept=$(jq -c '[.stacks[] | {id, ordinal, name}]' "$stacks_file")
[ "$kept" = "[{\"id\":\"$good\",\"ordinal\":3000000000,\"name\":\"Trips\"}]" ] ||
    e2e_fail "the good stack was not kept: $kept"
echo "PASS"
