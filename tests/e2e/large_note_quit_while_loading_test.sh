#!/usr/bin/env bash
# A note of 20,000,000 characters open, its item already in the desktop search's items file: a
# launch that indexes every note again (as after a quit that left the indexing undone) gets
# SIGTERM as the note's window shows, as its text view takes the keyboard, as the rebuild of the
# search index begins, partway through the text's load and once the text is in. Each time the
# program ends with status 0, without an emergency copy, and the whole text is in notes.json.
# Set before the helpers, which take 20 s when none is set: a busy machine loads 20M slower.
E2E_TIMEOUT=${E2E_TIMEOUT:-120}
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
export QT_LOGGING_RULES="com.mirvo.app.Startup.info=true;com.mirvo.app.Editor.info=true;com.mirvo.app.DesktopSearch.info=true"
e2e_start_window_manager

id=00000000-0000-4000-8000-000000000001
jq -n --arg id "$id" '{formatVersion: 3, notes: [{id: $id,
        text: ([range(312500) | ("Line \(. + 100000) of the long text: milk, eggs and the things to do today" + " " * 63)[0:63] + "\n"] | add),
        color: "yellow", frame: [[200, 200], [400, 500]], isOpen: true}]}' >"$E2E_ROOT/seed.json"
kept_length() { jq --arg id "$id" '.notes[] | select(.id == $id) | .text | length' "$(e2e_notes_file)"; }
items="$XDG_CACHE_HOME/Mirvo/search-items.json"

launch()
{
    mkdir -p "$(e2e_data_folder)"
    cp "$E2E_ROOT/seed.json" "$(e2e_notes_file)"
    [ ! -f "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini" ] || sed -i '/spotlightIndexVersion/d' "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"
    e2e_start_mirvo
}
# stop MOMENT: SIGTERM, and what a quit must leave whenever it lands.
stop()
{
    e2e_stop_mirvo TERM
    [ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM $1"
    [ "$(kept_length)" -eq 20000000 ] || e2e_fail "SIGTERM $1 left a text of $(kept_length) characters"
    ! e2e_launch_log_has "emergency copy" || e2e_fail "SIGTERM $1 fell back to an emergency copy"
}

# The first launch indexes the note whole, so that each later rebuild has its item to read.
launch
e2e_wait_for_log "characters loaded in"
e2e_wait_for '[ "$(stat -c %s "$items" 2>/dev/null || echo 0)" -gt 20000000 ]' ||
    e2e_fail "the note's search item was not written"
stop "once the text and its search item are in"

launch
e2e_wait_for '[ -n "$(e2e_note_windows)" ]' || e2e_fail "no note window"
stop "as the note's window shows"

launch
e2e_wait_for_log "note text took the keyboard"
stop "as the text view takes the keyboard"

launch
e2e_wait_for_log "indexing every note: 1"
stop "as the search index rebuild begins"

launch
e2e_wait_for 'e2e_launch_log_has "(paint 6," || e2e_launch_log_has "characters loaded in"' ||
    e2e_fail "the note was neither painted six times nor loaded"
stop "partway through the load"

launch
e2e_wait_for_log "characters loaded in"
stop "once the text is in"
echo "PASS: large note quit while loading"
