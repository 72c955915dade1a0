#!/usr/bin/env bash
# The slash palette under the keys: "/ta" then Left closes it and moves the caret; a query,
# Down twice, another letter and Return run the best match of the new query, not the row the
# highlight stood on; "[[" at a line start opens the palette for its one command; opened on the
# screen's last line it lies wholly on the screen, above the line.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

shapes() { jq -r '[.notes[0].floatingShapes // [] | .[]] | length' "$(e2e_notes_file)" 2>/dev/null || true; }
pinned() { jq -r '.notes[0].isPinned // false' "$(e2e_notes_file)" 2>/dev/null || true; }
note_text() { jq -r '.notes[0].text' "$(e2e_notes_file)" 2>/dev/null || true; }
shown() { xdotool search --onlyvisible --pid "$MIRVO_PID" 2>/dev/null | grep -qxF -- "$1"; }
# Types the text that opens the palette ($2 the kind it logs) and sets PALETTE to its window.
open_palette() {
    local before opened
    before=$(e2e_visible_windows)
    opened=$(e2e_launch_log_count "slash palette opened for $2")
    xdotool type --delay 40 -- "$1"
    e2e_wait_for_log_after "$opened" "slash palette opened for $2"
    PALETTE=""
    e2e_wait_for 'PALETTE=$(e2e_windows_other_than "$before" | head -n 1); [ -n "$PALETTE" ]' ||
        e2e_fail "no palette window shows after \"$1\""
}

e2e_start_with_new_note
note=$(e2e_wait_for_window '^Mirvo note: ')

xdotool type --delay 40 "Plan "
open_palette "/ta" "a query"
e2e_press Left
e2e_wait_for '! shown "$PALETTE"' || e2e_fail "Left left the palette open"
ran=$(e2e_launch_log_count "slash command")
xdotool type --delay 40 "X"
e2e_wait_for '[ "$(note_text)" = "Plan /tXa" ]' || e2e_fail "Left did not move the caret: \"$(note_text)\""
[ "$(e2e_launch_log_count "slash command")" = "$ran" ] || e2e_fail "a command ran after Left"

# "/b" lists Bullets, Library, Mind Map…; two rows down, "o" makes it "/bo": Rectangle, Text
# Box, Favorite… Return runs Rectangle, the best match, not Favorite, the third row.
e2e_press End Return
open_palette "/b" "a query"
e2e_press Down Down
xdotool type --delay 40 "o"
e2e_press Return
e2e_wait_for_log "slash command shape.rectangle"
e2e_wait_for '[ "$(shapes)" = 1 ]' || e2e_fail "the best match did not run: $(shapes) shapes"
[ "$(pinned)" = false ] || e2e_fail "the highlighted third row ran: the note is a favorite"

# "[[" at the start of a line offers its one command.
e2e_press ctrl+End Return
open_palette "[[" "a markdown token"
e2e_press Escape
e2e_wait_for '! shown "$PALETTE"' || e2e_fail "Escape left the token palette open"

# The note at the screen's foot: the palette opens above its last line, wholly on screen.
read -r _ _ _ screen_height <<<"$(xdotool getdisplaygeometry | awk '{print 0, 0, $1, $2}')"
read -r _ _ width height <<<"$(e2e_window_geometry "$note")"
xdotool windowmove "$note" 200 $((screen_height - height))
e2e_wait_for "[ \"\$(e2e_window_geometry $note | awk '{print \$2 + \$4}')\" -ge $((screen_height - 2)) ]" ||
    e2e_fail "the note did not reach the screen's foot: $(e2e_window_geometry "$note")"
e2e_give_keyboard "$note"
e2e_press ctrl+End Return Return Return Return Return Return Return Return
open_palette "/" "a query"
e2e_wait_for_window_at_rest "$PALETTE"
read -r px py pw ph <<<"$(e2e_window_geometry "$PALETTE")"
[ "$py" -ge 0 ] && [ $((py + ph)) -le "$screen_height" ] ||
    e2e_fail "the palette leaves the screen: $px $py $pw $ph on a screen $screen_height high"
read -r _ ny _ nh <<<"$(e2e_window_geometry "$note")"
[ $((py + ph)) -le $((ny + nh)) ] || e2e_fail "the palette is not above the last line: $py+$ph"
e2e_press Escape

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
