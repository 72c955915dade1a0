#!/usr/bin/env bash
# "/table" typed on the eighth line of a note puts the table on that line, not at the top of
# the note, and "/divider" typed on the line under the table puts the divider under it; both
# are still there after a relaunch.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export LANG=en_US.UTF-8 LC_ALL=

placed() {
    jq -r '.notes[0] | "\([.floatingTables[]?.y | floor] | join(",")) \([.floatingDividers[]?.y | floor] | join(","))"' \
        "$(e2e_notes_file)" 2>/dev/null || true
}
run_slash() {
    local opened
    opened=$(e2e_launch_log_count "slash palette opened for a query")
    xdotool type --delay 40 "/$1"
    e2e_wait_for_log_after "$opened" "slash palette opened for a query"
    e2e_press Return
    e2e_wait_for_log "slash command $2"
}

e2e_start_with_new_note
note=$(e2e_wait_for_window '^Mirvo note: ')
for line in 1 2 3 4 5 6 7; do
    xdotool type --delay 20 "line $line"
    e2e_press Return
done
run_slash table table
e2e_wait_for '[ -n "$(placed | cut -d" " -f1)" ]' || e2e_fail "no table was stored"
read -r table _ <<<"$(placed)"
# Seven lines of text above it, each at least 14 px high; the top of the note is at 56.
[ "$table" -ge $((7 * 14)) ] && [ "$table" -le $((8 * 40)) ] ||
    e2e_fail "the table stands at $table, not on the eighth line"

e2e_press ctrl+End
run_slash divider divider
e2e_wait_for '[ -n "$(placed | cut -d" " -f2)" ]' || e2e_fail "no divider was stored"
read -r _ divider <<<"$(placed)"
[ "$divider" -gt "$table" ] || e2e_fail "the divider stands at $divider, above the table at $table"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
[ "$(placed)" = "$table $divider" ] || e2e_fail "after the relaunch: $(placed), was $table $divider"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
