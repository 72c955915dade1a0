#!/usr/bin/env bash
# On a private session bus and a fresh data folder, a launch with a note of 20,000,000
# characters open: SIGTERM while the desktop search indexes it leaves the indexing to the next
# launch instead of waiting for the note's item, the program ends cleanly with the note kept
# and the search items file readable, and after a relaunch the search finds both notes.
if [ -z "${MIRVO_E2E_PRIVATE_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    MIRVO_E2E_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib/mirvo-e2e.sh"
for tool in gdbus jq; do
    command -v "$tool" >/dev/null || e2e_skip "$tool is not installed (scripts/install-deps.sh)"
done
E2E_TIMEOUT=${E2E_TIMEOUT:-120}
bus=$DBUS_SESSION_BUS_ADDRESS
e2e_setup "$1"
export DBUS_SESSION_BUS_ADDRESS=$bus
export QT_LOGGING_RULES="com.mirvo.app.DesktopSearch.info=true"
e2e_start_window_manager

search()
{
    gdbus call --session --dest com.mirvo.app.SearchProvider --timeout 5 \
        --object-path /com/mirvo/app/SearchProvider --method "org.gnome.Shell.SearchProvider2.$1" "${@:2}"
}
found() { search GetInitialResultSet "$1" 2>/dev/null | grep -qi "$2"; }

big=00000000-0000-4000-8000-000000000001
small=00000000-0000-4000-8000-000000000002
mkdir -p "$(e2e_data_folder)"
# The big note first, so that the first batch is its item; its one rare word is on its last line.
jq -n --arg big "$big" --arg small "$small" '{formatVersion: 3, notes: [
        {id: $big, text: (([range(312499) | ("Line \(. + 100000) of the long text: milk and eggs" + " " * 63)[0:63] + "\n"] | add) + ("aardvark" + " " * 63)[0:63] + "\n"),
         color: "yellow", frame: [[200, 200], [400, 500]], isOpen: true},
        {id: $small, text: "Grocery list\nflour", color: "blue", frame: [[700, 200], [300, 300]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
[ "$(jq '.notes[0].text | length' "$(e2e_notes_file)")" -eq 20000000 ] || e2e_fail "the seed is not 20,000,000 characters"
items="$XDG_CACHE_HOME/Mirvo/search-items.json"

e2e_start_mirvo
e2e_wait_for_log "indexing every note: 2"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM while indexing"
e2e_launch_log_has "indexing left to the next launch" ||
    e2e_fail "the quit waited for the index instead of leaving it to the next launch"
[ "$(jq --arg id "$big" '.notes[] | select(.id == $id) | .text | length' "$(e2e_notes_file)")" -eq 20000000 ] ||
    e2e_fail "the big note was not kept"
# What the file holds is whole lines of JSON: an unfinished write left nothing of itself.
if [ -e "$items" ]; then
    jq -e . "$items" >/dev/null || e2e_fail "the search items file was left unreadable"
fi
[ -z "$(find "$XDG_CACHE_HOME/Mirvo" -name 'search-items.json.*')" ] ||
    e2e_fail "an unfinished copy of the search items was left: $(ls -a "$XDG_CACHE_HOME/Mirvo")"

# The next launch indexes what was not done, and the search finds both notes.
e2e_start_mirvo
e2e_wait_for_log "indexing every note: 2"
e2e_wait_for 'found "[\"aardvark\"]" "$big"' || e2e_fail "the search does not find the big note after the relaunch"
e2e_wait_for 'found "[\"flour\"]" "$small"' || e2e_fail "the search does not find the small note after the relaunch"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
