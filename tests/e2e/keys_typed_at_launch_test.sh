#!/usr/bin/env bash
# Keys typed the moment the first note window shows are never lost, however many notes open: with
# 40 open notes under a window manager, the note used last comes back with the keyboard as it
# appears, keeps it while the other 39 appear, and "early" typed at once is saved in that note,
# launch after launch. Text the store holds when SIGTERM comes is written before the program ends.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

notes=40
last_used="Note 23"
mkdir -p "$(e2e_data_folder)"
jq -n --argjson count "$notes" '{formatVersion: 3, notes: [range($count) | {
        id: "00000000-0000-4000-8000-\(1000000000000 + . | tostring | .[1:])",
        text: "Note \(. + 1)", color: "yellow", isOpen: true,
        frame: [[10 + (. % 7) * 205, 30 + ((. / 7) | floor) * 145], [200, 140]]}]}' \
    >"$(e2e_notes_file)"

# The window's name is the note's title, its first line.
focused_title()
{
    local name
    name=$(xdotool getwindowname "$(xdotool getwindowfocus)" 2>/dev/null) || return 0
    name=${name% — Mirvo}
    echo "${name#Mirvo note: }"
}

stored_text_of() { jq -r --arg id "$1" '.notes[] | select(.id == $id) | .text' "$(e2e_notes_file)"; }

note_id_titled() { jq -r --arg t "$1" '.notes[] | select(.text | startswith($t)) | .id' "$(e2e_notes_file)"; }

# The first launch: the note clicked last is the note used last.
e2e_start_mirvo
e2e_wait_for_log "window manager started: $notes notes, $notes open"
e2e_wait_for_note_windows "$notes" || e2e_fail "not every note window came up"
window=$(e2e_wait_for_window "^Mirvo note: $last_used\$")
xdotool mousemove --window "$window" 100 100 click 1
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $window ]" || e2e_fail "the note did not take the keyboard"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
# Each launch starts from the data the first one left, the rich-text sidecars with it.
cp -a "$(e2e_data_folder)" "$E2E_ROOT/relaunch-data"
last_used_id=$(note_id_titled "$last_used")

for launch in 1 2 3 4 5; do
    rm -rf "$(e2e_data_folder)"
    cp -a "$E2E_ROOT/relaunch-data" "$(e2e_data_folder)"
    # The notice of a program that keeps quitting Mirvo would take the keyboard: the test's own
    # SIGTERMs are no such program.
    sed -i '/^Mirvo.externalQuitLastBundleID=/d' "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"
    e2e_start_mirvo
    e2e_wait_for_window '^Mirvo note: ' >/dev/null
    xdotool type "early"
    keyed=$(focused_title)
    [[ "$keyed" == *"$last_used"* ]] || e2e_fail "launch $launch: the keyboard went to '$keyed', not to '$last_used'"

    e2e_wait_for_note_windows "$notes" || e2e_fail "launch $launch: not every note window came up"
    e2e_wait_for '[ "$(stored_text_of "$last_used_id")" = "${last_used}early" ]' ||
        e2e_fail "launch $launch: 'early' was not saved in '$last_used': $(stored_text_of "$last_used_id")"
    [[ "$(focused_title)" == *"$last_used"* ]] ||
        e2e_fail "launch $launch: the keyboard moved to '$(focused_title)' as the other notes came"
    [ "$(jq '[.notes[] | select(.text | contains("early"))] | length' "$(e2e_notes_file)")" -eq 1 ] ||
        e2e_fail "launch $launch: 'early' went to other notes too"

    # SIGTERM as soon as the note shows what was typed: it reaches the file before the end.
    xdotool type "kept"
    e2e_wait_for '[[ "$(focused_title)" == *kept* ]]' || e2e_fail "launch $launch: 'kept' not in the note"
    e2e_stop_mirvo TERM
    [ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "launch $launch: exit status $MIRVO_EXIT_STATUS after SIGTERM"
    [ "$(stored_text_of "$last_used_id")" = "${last_used}earlykept" ] ||
        e2e_fail "launch $launch: 'kept' was lost at SIGTERM: $(stored_text_of "$last_used_id")"
done
echo "PASS"
