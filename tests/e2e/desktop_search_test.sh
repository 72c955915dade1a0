#!/usr/bin/env bash
# On a private session bus: a first launch's welcome window is skipped with Escape, "grocery
# list" is typed into the welcome note, and the desktop's search finds that note by "groc" and
# raises its window when the result is picked. A stale result is forgotten when picked.
if [ -z "${MIRVO_E2E_PRIVATE_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    MIRVO_E2E_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
E2E_FIRST_LAUNCH=1
source "$(dirname "$0")/lib/mirvo-e2e.sh"
for tool in gdbus jq xclock; do
    command -v "$tool" >/dev/null || e2e_skip "$tool is not installed (scripts/install-deps.sh)"
done
bus=$DBUS_SESSION_BUS_ADDRESS
e2e_setup "$1"
export DBUS_SESSION_BUS_ADDRESS=$bus
e2e_start_window_manager

search()
{
    gdbus call --session --dest com.mirvo.app.SearchProvider \
        --object-path /com/mirvo/app/SearchProvider --method "org.gnome.Shell.SearchProvider2.$1" "${@:2}"
}

e2e_start_mirvo
e2e_wait_for_log "welcome window on screen"
welcome=$(e2e_windows_named "^Welcome to Mirvo$" | head -1)
[ -n "$welcome" ] || e2e_fail "no window titled Welcome to Mirvo"
e2e_give_keyboard "$welcome"
e2e_press Escape
e2e_wait_for '[ -z "$(e2e_windows_named "^Welcome to Mirvo$")" ]' || e2e_fail "the welcome window stayed"

e2e_wait_for '[ "$(e2e_note_windows | wc -l)" -eq 1 ]' || e2e_fail "no welcome note"
note=$(e2e_note_windows | head -1)
e2e_focus_note_text "$note"
xdotool key --clearmodifiers ctrl+End Return
xdotool type --delay 20 "grocery list"
e2e_wait_for 'jq -e "[.notes[] | select(.text | contains(\"grocery list\"))] | length == 1" "$(e2e_notes_file)" >/dev/null 2>&1' ||
    e2e_fail "the typed text was not saved"
id=$(jq -r '.notes[0].id' "$(e2e_notes_file)" | tr '[:lower:]' '[:upper:]')
e2e_wait_for 'search GetInitialResultSet "[\"groc\"]" | grep -q "$id"' ||
    e2e_fail "the search did not find the note: $(search GetInitialResultSet "['groc']" 2>&1)"
search GetResultMetas "['$id']" | grep -q "grocery list" || e2e_fail "the result does not show the note: $(search GetResultMetas "['$id']")"
[ -z "$(search GetInitialResultSet "['groc', 'nothing-like-it']" | tr -d "(),[]@as ')")" ] ||
    e2e_fail "a term the note lacks still matched"
# The file follows the table on the search's write queue.
e2e_wait_for '[ -s "$XDG_CACHE_HOME/Mirvo/search-items.json" ]' || e2e_fail "the items file was not written"
stat -c %a "$XDG_CACHE_HOME/Mirvo/search-items.json" | grep -qx 600 || e2e_fail "the items file is not private"

# Another program has the keyboard; picking the result brings the note to the front.
xclock -geometry 200x200+100+100 >/dev/null 2>&1 &
clock_pid=$!
e2e_wait_for 'xdotool search --onlyvisible --class xclock >/dev/null' || e2e_fail "xclock did not show"
e2e_give_keyboard "$(xdotool search --onlyvisible --class xclock | head -1)"
search ActivateResult "'$id'" "['groc']" 0 >/dev/null
e2e_wait_for_keyboard "$note"
kill "$clock_pid" 2>/dev/null || true

stale=00000000-0000-4000-8000-000000000001
search ActivateResult "'${stale^^}'" "['groc']" 0 >/dev/null
e2e_wait_for_log "external reference to a missing note"
e2e_stop_mirvo TERM
echo "PASS"
