#!/usr/bin/env bash
# Two computers on one sync account each make a note from the tray's New Note while the sync
# server is paused, so both are given the title "Untitled". Once the server answers again, the
# note with the greater identifier is "Untitled 1" on both computers and on the server, renamed
# once, by the computer that made it; the other keeps "Untitled", and no conflict copy is made.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray
source "$(dirname "$0")/lib/sync-e2e.sh"
source "$(dirname "$0")/lib/two-computers.sh"

enable_sync_on_both
use_computer a
e2e_wait_for '[ -n "$(note_with_text "written on B")" ]' || e2e_fail "A did not receive B's note"

untitled_notes() { jq -r '[.notes[] | select(.title == "Untitled") | .id | ascii_upcase] | join(" ")' "$(e2e_notes_file)" 2>/dev/null; }
# The note the tray's New Note makes on this computer, once stored.
make_note_from_tray()
{
    local icon
    icon=$(e2e_wait_for_window '^Mirvo$')
    e2e_open_popup xdotool mousemove --window "$icon" 11 11 click 1
    e2e_click_menu_row "$E2E_POPUP" "New Note"
    e2e_wait_for '[ -n "$(untitled_notes)" ]' || e2e_fail "$computer's New Note stored no note titled Untitled"
    untitled_notes
}

# Neither computer hears of the other's note until both are made.
kill -STOP "$server_pid"
use_computer a
made_a=$(make_note_from_tray)
use_computer b
made_b=$(make_note_from_tray)
kill -CONT "$server_pid"

lesser=$(printf '%s\n' "$made_a" "$made_b" | LC_ALL=C sort | head -n 1)
greater=$(printf '%s\n' "$made_a" "$made_b" | LC_ALL=C sort | tail -n 1)
[ "$greater" = "$made_a" ] && maker=a other=b || maker=b other=a
settled="$lesser=Untitled $greater=Untitled 1"
titles()
{
    jq -r --arg lesser "$lesser" --arg greater "$greater" '[.notes[] | (.id | ascii_upcase) as $id |
        select($id == $lesser or $id == $greater) | "\($id)=\(.title)"] | sort | join(" ")' \
        "$(e2e_notes_file)" 2>/dev/null
}
server_title() { as_alice "$server/$database/$1" | jq -r .fields.title.v; }
for name in a b; do
    use_computer $name
    e2e_wait_for '[ "$(titles)" = "$settled" ]' || e2e_fail "$name holds $(titles)"
done
[ "$(server_title "$lesser")" = Untitled ] && [ "$(server_title "$greater")" = "Untitled 1" ] ||
    e2e_fail "the server holds $(server_title "$lesser") and $(server_title "$greater")"
for name in a b; do
    use_computer $name
    [ "$(e2e_note_count)" = 4 ] || e2e_fail "$name holds $(jq -c '[.notes[] | .title]' "$(e2e_notes_file)")"
done
renames() { e2e_launch_log | grep -c "Sync renumbered the clashing untitled note" || true; }
use_computer $maker
[ "$(renames)" = 1 ] || e2e_fail "the maker $maker renamed $(renames) times"
# Its note, still open from the tray, shows the new title.
e2e_wait_for '[ -n "$(e2e_note_window_titled "Untitled 1")" ]' ||
    e2e_fail "the maker's open note is not shown as Untitled 1"
use_computer $other
[ "$(renames)" = 0 ] || e2e_fail "$other renamed a note it did not make"

# The settled titles are in each computer's notes file once it has stopped.
for name in a b; do
    use_computer $name
    e2e_stop_mirvo TERM
    [ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "$name ended with status $MIRVO_EXIT_STATUS"
    [ "$(titles)" = "$settled" ] || e2e_fail "$name stored $(titles)"
done
echo "PASS"
