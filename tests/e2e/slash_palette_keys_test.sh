#!/usr/bin/env bash
# The slash palette under the keys: "/ta" then Left closes it and moves the caret; a query,
# Down, another letter and Return run the best match of the new query; "[[" at a line start
# opens the palette for its one command; opened on the screen's last line it lies wholly on
# the screen, above the line.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

tables() { jq -r '[.notes[].floatingTables // [] | .[]] | length' "$(e2e_notes_file)" 2>/dev/null || true; }
note_text() { jq -r '.notes[0].text' "$(e2e_notes_file)" 2>/dev/null || true; }
# Where the palette was last placed: x, y, width, height.
palette_place() { e2e_launch_log | grep -o 'slash palette at .*' | tail -n 1 | cut -d' ' -f4-; }

e2e_start_with_new_note
note=$(e2e_wait_for_window '^Mirvo note: ')

opened=$(e2e_launch_log_count "slash palette opened")
xdotool type --delay 40 "Plan /ta"
e2e_wait_for_log_after "$opened" "slash palette opened"
e2e_press Left
closed=$(e2e_launch_log_count "slash command")
xdotool type --delay 40 "X"
e2e_wait_for '[ "$(note_text)" = "Plan /tXa" ]' || e2e_fail "Left did not move the caret: \"$(note_text)\""
[ "$(e2e_launch_log_count "slash command")" = "$closed" ] || e2e_fail "a command ran after Left"

# A query, the highlight moved down, then another letter: Return runs the best match.
e2e_press End Return
opened=$(e2e_launch_log_count "slash palette opened")
xdotool type --delay 40 "/ta"
e2e_wait_for_log_after "$opened" "slash palette opened"
e2e_press Down Down
xdotool type --delay 40 "b"
e2e_press Return
e2e_wait_for_log "slash command table"
e2e_wait_for '[ "$(tables)" = 1 ]' || e2e_fail "the best match did not run: $(tables) tables"

# "[[" at the start of a line offers its one command.
e2e_press ctrl+End Return
opened=$(e2e_launch_log_count "slash palette opened for a markdown token")
xdotool type --delay 40 "[["
e2e_wait_for_log_after "$opened" "slash palette opened for a markdown token"
e2e_press Escape

# The note at the screen's foot: the palette opens above its last line, wholly on screen.
read -r _ _ _ screen_height <<<"$(xdotool getdisplaygeometry | awk '{print 0, 0, $1, $2}')"
read -r _ _ width height <<<"$(e2e_window_geometry "$note")"
xdotool windowmove "$note" 200 $((screen_height - height))
e2e_wait_for "[ \"\$(e2e_window_geometry $note | awk '{print \$2 + \$4}')\" -ge $((screen_height - 2)) ]" ||
    e2e_fail "the note did not reach the screen's foot: $(e2e_window_geometry "$note")"
e2e_give_keyboard "$note"
e2e_press ctrl+End Return Return Return Return Return Return Return Return
opened=$(e2e_launch_log_count "slash palette opened for a query")
xdotool type --delay 40 "/"
e2e_wait_for_log_after "$opened" "slash palette opened for a query"
read -r px py pw ph <<<"$(palette_place)"
[ "$py" -ge 0 ] && [ $((py + ph)) -le "$screen_height" ] ||
    e2e_fail "the palette leaves the screen: $px $py $pw $ph on a screen $screen_height high"
read -r _ ny _ nh <<<"$(e2e_window_geometry "$note")"
[ $((py + ph)) -le $((ny + nh)) ] || e2e_fail "the palette is not above the last line: $py+$ph"
e2e_press Escape

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
