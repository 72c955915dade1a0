#!/usr/bin/env bash
# Three closed notes and a stacks file whose entry lists them with the frames they had when the
# stack was closed. Opening the first from the tray's recent notes brings all three back at
# those frames, the first in front, and stacks.json's entry is marked as used later.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

a=2C4E6A8B-0000-4000-8000-00000000000A
b=2C4E6A8B-0000-4000-8000-00000000000B
c=2C4E6A8B-0000-4000-8000-00000000000C
stack=2C4E6A8B-0000-4000-8000-0000000000FF
used_before=700000000
mkdir -p "$(e2e_data_folder)"
# Each note was last left somewhere else, smaller than in the stack.
jq -n --arg a "$a" --arg b "$b" --arg c "$c" '{formatVersion: 3, notes: [
    {id: $a, text: "alpha", color: "yellow", frame: [[900, 100], [250, 250]], isOpen: false,
     lastViewedAt: 700000003},
    {id: $b, text: "beta", color: "blue", frame: [[950, 150], [250, 250]], isOpen: false,
     lastViewedAt: 700000002},
    {id: $c, text: "gamma", color: "green", frame: [[1000, 200], [250, 250]], isOpen: false,
     lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
# The pile as it was closed: alpha in front and lowest, each one behind it a band higher (the
# desktop's y grows upwards from the bottom of the 900-point screen).
stacks_file="$(e2e_data_folder)/stacks.json"
jq -n --arg a "$a" --arg b "$b" --arg c "$c" --arg s "$stack" --argjson used "$used_before" '
    {schemaVersion: 8, stacks: [{id: $s, orderedNoteIDs: [$a, $b, $c], ordinal: 1,
        createdAt: $used, lastUsedAt: $used,
        presentation: {stackID: $s, memberIDs: [$a, $b, $c], ordinal: 1,
            membersFloatOnTop: false, membersGluedToDesktop: false, membersShowOnAllSpaces: false,
            frames: [$a, [[200, 300], [300, 320]], $b, [[200, 334], [300, 320]],
                     $c, [[200, 368], [300, 320]]],
            preStackFrames: [], peekedOutIDs: [], peekedOutSide: "right", peekSizes: [],
            dragPoppedIDs: [], isCompressed: false}}]}' >"$stacks_file"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 0 open"
icon=$(e2e_wait_for_window '^Mirvo$')

e2e_open_popup xdotool mousemove --window "$icon" 11 11 click 1
e2e_click_menu_row "$E2E_POPUP" "alpha"
e2e_wait_for_note_windows 3 || e2e_fail "the stack did not open: $(e2e_note_windows)"

alpha=$(e2e_note_window_titled alpha)
beta=$(e2e_note_window_titled beta)
gamma=$(e2e_note_window_titled gamma)
[ -n "$alpha" ] && [ -n "$beta" ] && [ -n "$gamma" ] || e2e_fail "no windows titled alpha, beta and gamma"
# On the screen, y grows downwards: 900 - 300 - 320 = 280 for alpha, a band less for each other.
at_frames() {
    [ "$(e2e_window_geometry "$alpha")" = "200 280 300 320" ] &&
        [ "$(e2e_window_geometry "$beta")" = "200 246 300 320" ] &&
        [ "$(e2e_window_geometry "$gamma")" = "200 212 300 320" ]
}
e2e_wait_for at_frames ||
    e2e_fail "not at the saved frames: alpha $(e2e_window_geometry "$alpha"), beta $(e2e_window_geometry "$beta"), gamma $(e2e_window_geometry "$gamma")"

# The window manager's stacking, bottom to top: alpha above the other two.
in_front() {
    local order
    order=$(e2e_stacking_order)
    local alpha_at beta_at gamma_at
    alpha_at=$(grep -nx "$alpha" <<<"$order" | cut -d: -f1)
    beta_at=$(grep -nx "$beta" <<<"$order" | cut -d: -f1)
    gamma_at=$(grep -nx "$gamma" <<<"$order" | cut -d: -f1)
    [ -n "$alpha_at" ] && [ -n "$beta_at" ] && [ -n "$gamma_at" ] &&
        [ "$alpha_at" -gt "$beta_at" ] && [ "$alpha_at" -gt "$gamma_at" ]
}
e2e_wait_for in_front || e2e_fail "alpha is not in front: $(e2e_stacking_order | paste -sd' ')"

# The debounced save folds the live stack into its entry, stamped when it opened.
used_after() { jq -r --arg s "$stack" '.stacks[] | select(.id == $s) | .lastUsedAt' "$stacks_file"; }
e2e_wait_for '[ "$(used_after | cut -d. -f1)" -gt "$used_before" ]' ||
    e2e_fail "the entry was not stamped: $(jq -c '.stacks' "$stacks_file")"
[ "$(jq -c --arg s "$stack" '[.stacks[] | select(.id == $s) | .orderedNoteIDs]' "$stacks_file")" = \
    "[[\"$a\",\"$b\",\"$c\"]]" ] || e2e_fail "the entry changed its members: $(jq -c '.stacks' "$stacks_file")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
