#!/usr/bin/env bash
# On a private session bus, a returning user's launch: the desktop's search answers from the
# items the last session left, as soon as the launch's notes have painted, without waiting for
# the notes to be indexed; a note typed into right after the launch is found too. Prints
# how long after the start the first answer came.
if [ -z "${MIRVO_E2E_PRIVATE_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    MIRVO_E2E_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib/mirvo-e2e.sh"
for tool in gdbus jq; do
    command -v "$tool" >/dev/null || e2e_skip "$tool is not installed (scripts/install-deps.sh)"
done
bus=$DBUS_SESSION_BUS_ADDRESS
e2e_setup "$1"
export DBUS_SESSION_BUS_ADDRESS=$bus
e2e_start_window_manager

search()
{
    gdbus call --session --dest com.mirvo.app.SearchProvider --timeout 5 \
        --object-path /com/mirvo/app/SearchProvider --method "org.gnome.Shell.SearchProvider2.$1" "${@:2}"
}
found() { search GetInitialResultSet "$1" 2>/dev/null | grep -qi "$2"; }

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [range(40) as $i | {
        id: ("00000000-0000-4000-8000-" + ("000000000000" + ($i | tostring))[-12:]),
        text: (if $i == 7 then "Grocery list\nmilk" else "Note \($i)\nnothing here" end),
        color: "yellow", frame: [[40 + ($i % 4) * 350, 100], [300, 330]], isOpen: ($i < 3)}]}' \
    >"$(e2e_notes_file)"
grocery=00000000-0000-4000-8000-000000000007

# The first session indexes the notes and keeps the items.
e2e_start_mirvo
e2e_wait_for 'found "[\"groc\"]" "$grocery"' || e2e_fail "the first session's search did not find the note"
e2e_stop_mirvo TERM
items="$XDG_CACHE_HOME/Mirvo/search-items.json"
[ -s "$items" ] || e2e_fail "no search items were kept"

# The next launch: asked from its first moment on, the search answers from the kept items.
export QT_LOGGING_RULES="com.mirvo.app.Startup.info=true"
started=$(e2e_now_us)
e2e_start_mirvo
e2e_wait_for 'found "[\"groc\"]" "$grocery"' || e2e_fail "the search did not answer after the launch"
answered=$(($(e2e_now_us) - started))
e2e_launch_log_has "launch windows painted" || e2e_fail "the search answered before the notes painted"
search GetResultMetas "['${grocery^^}']" | grep -q "Grocery list" ||
    e2e_fail "the result does not show the note: $(search GetResultMetas "['${grocery^^}']")"

# Keys typed right after the launch reach the note and, once saved, its search item.
note=$(e2e_wait_for_window '^Mirvo note: Note 0$')
e2e_focus_note_text "$note"
xdotool key --clearmodifiers ctrl+End
xdotool type --delay 20 " pancakes"
e2e_wait_for 'found "[\"pancakes\"]" 000000000000' || e2e_fail "what was typed is not found"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "the search answered $((answered / 1000)) ms after the launch began"
echo "PASS"
