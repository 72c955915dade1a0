#!/usr/bin/env bash
# Two library stacks of closed notes in stacks.json: "Trip" (Passport, Tickets, Hotel) and
# "Work" (Agenda, Minutes). The tray's "Mirvo Library", its Stacks row: Trip's card clicked,
# F2, "Holiday" and Return name the stack Holiday (stacks.json). Work's card dragged onto
# Holiday's combines them into one stack of five; Ctrl+Z gives the two stacks back. A
# double-click on Holiday's card opens its three notes' windows. Rows and cards are found where
# the library logged them, by title or identifier. Under openbox, trayer the tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

trip=7D2A4C6E-0000-4000-8000-0000000000A0
work=7D2A4C6E-0000-4000-8000-0000000000B0
passport=7D2A4C6E-0000-4000-8000-0000000000A1
tickets=7D2A4C6E-0000-4000-8000-0000000000A2
hotel=7D2A4C6E-0000-4000-8000-0000000000A3
agenda=7D2A4C6E-0000-4000-8000-0000000000B1
minutes=7D2A4C6E-0000-4000-8000-0000000000B2
jq -n --arg a "$passport" --arg b "$tickets" --arg c "$hotel" --arg d "$agenda" --arg e "$minutes" '
    def note($id; $title; $color; $x): {id: $id, title: $title, text: $title, color: $color,
        frame: [[$x, 300], [300, 320]], isOpen: false};
    {formatVersion: 3, notes: [note($a; "Passport"; "blue"; 100), note($b; "Tickets"; "green"; 140),
        note($c; "Hotel"; "yellow"; 180), note($d; "Agenda"; "pink"; 700),
        note($e; "Minutes"; "purple"; 740)]}' >"$(e2e_notes_file)"
# Trip used last, so it comes first in the default order; neither has ever been opened here.
jq -n --arg trip "$trip" --arg work "$work" --arg a "$passport" --arg b "$tickets" \
    --arg c "$hotel" --arg d "$agenda" --arg e "$minutes" '
    {schemaVersion: 8, stacks: [
        {id: $trip, orderedNoteIDs: [$a, $b, $c], name: "Trip", ordinal: 1,
         createdAt: 700000000, lastUsedAt: 700000200},
        {id: $work, orderedNoteIDs: [$d, $e], name: "Work", ordinal: 2,
         createdAt: 700000000, lastUsedAt: 700000100}]}' >"$(e2e_stacks_file)"

# "NAME:COUNT" of every stack in the file, in its order, comma-separated.
stacks_line() { jq -r '[.stacks[] | "\(.name // ""):\(.orderedNoteIDs | length)"] | join(",")' "$(e2e_stacks_file)" 2>/dev/null; }
stack_name() { jq -r --arg id "$1" '.stacks[] | select((.id | ascii_upcase) == $id) | .name // ""' "$(e2e_stacks_file)" 2>/dev/null; }
card_logged() { e2e_launch_log_count "library $library stack card $1 at "; }
card_middle() { e2e_library_place_middle "$library" "stack card $1"; }
# wait_for_card_logged ID COUNT WHY: until the card has been logged more than COUNT times, as it
# is each time the grid lays out anew.
wait_for_card_logged()
{
    e2e_wait_for "[ \"\$(card_logged $1)\" -gt $2 ]" || e2e_fail "$3"
}

# drag_in_library FROM_X FROM_Y TO_X TO_Y: held, moved in small steps, released. The pauses only
# pace the pointer; what follows waits on the files.
drag_in_library()
{
    local step
    xdotool mousemove --window "$library" "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$library" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        sleep 0.05
    done
    xdotool mousemove --window "$library" $(($3 + 1)) $(($4 + 1))
    sleep 0.05
    xdotool mousemove --window "$library" "$3" "$4" mouseup 1
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 5 notes, 0 open"
e2e_open_library
library=$E2E_LIBRARY

# The Stacks row shows both stacks' cards.
read -r x y _ <<<"$(e2e_library_place_middle "$library" 'row "Stacks"')"
xdotool mousemove --window "$library" "$x" "$y" click 1
wait_for_card_logged "$trip" 0 "the Stacks pane logged no card of Trip"
wait_for_card_logged "$work" 0 "the Stacks pane logged no card of Work"

# A click selects Trip; F2 opens its name field with the name selected, typing replaces it.
read -r x y _ <<<"$(card_middle "$trip")"
xdotool mousemove --window "$library" "$x" "$y" click 1
e2e_wait_for_keyboard "$library"
logged=$(card_logged "$work")
e2e_press F2
xdotool type --delay 40 "Holiday"
e2e_press Return
e2e_wait_for "[ \"\$(stack_name $trip)\" = Holiday ]" || e2e_fail "the stacks are '$(stacks_line)'"
[ "$(stack_name "$work")" = Work ] || e2e_fail "the rename reached Work: '$(stacks_line)'"

# Work onto Holiday, where the cards stand after the rename: one stack of Holiday's five.
wait_for_card_logged "$work" "$logged" "the cards were not laid out again after the rename"
logged=$(card_logged "$trip")
read -r from_x from_y _ <<<"$(card_middle "$work")"
read -r to_x to_y _ <<<"$(card_middle "$trip")"
drag_in_library "$from_x" "$from_y" "$to_x" "$to_y"
e2e_wait_for '[ "$(stacks_line)" = Holiday:5 ]' || e2e_fail "after the drop the stacks are '$(stacks_line)'"

# Ctrl+Z takes the combining back: Holiday of three and Work of two again.
wait_for_card_logged "$trip" "$logged" "Holiday's card was not laid out again after the drop"
logged=$(card_logged "$trip")
e2e_give_keyboard "$library"
e2e_press ctrl+z
e2e_wait_for "[ \"\$(stack_name $trip)\" = Holiday ] && [ \"\$(stack_name $work)\" = Work ] &&
              [ \"\$(stacks_line | tr ',' '\n' | sort | paste -sd,)\" = Holiday:3,Work:2 ]" ||
    e2e_fail "after Ctrl+Z the stacks are '$(stacks_line)'"

# A double-click on Holiday's card opens its three notes, and only those.
wait_for_card_logged "$trip" "$logged" "Holiday's card was not laid out again after Ctrl+Z"
read -r x y _ <<<"$(card_middle "$trip")"
xdotool mousemove --window "$library" "$x" "$y" click --repeat 2 --delay 80 1
e2e_wait_for_note_windows 3 || e2e_fail "the double-click opened $(e2e_note_windows | wc -l) note windows"
for title in Passport Tickets Hotel; do
    [ -n "$(e2e_note_window_titled "$title")" ] || e2e_fail "no window of $title among the open notes"
done

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
