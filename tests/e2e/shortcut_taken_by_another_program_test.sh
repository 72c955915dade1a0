#!/usr/bin/env bash
# New Note (Global) recorded as Ctrl+Alt+K in the Shortcuts tab; after a relaunch with another
# X client holding Ctrl+Alt+K, one notification (dunst on the session bus) names the shortcut
# and the Shortcuts tab's row says another program holds it. Once that program has let go, the
# tab shown again asks for the keys anew and Ctrl+Alt+K makes a note.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
for tool in dbus-daemon dunst dunstctl; do
    command -v "$tool" >/dev/null || e2e_skip "$tool is not installed (scripts/install-deps.sh)"
done
e2e_setup "$1"
e2e_start_window_manager

E2E_SERVICE_PIDS=()
taken_cleanup()
{
    local pid
    for pid in "${E2E_SERVICE_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    e2e_cleanup
}
trap taken_cleanup EXIT
dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    >"$E2E_ROOT/session-bus.log" 2>&1 &
E2E_SERVICE_PIDS+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
e2e_wait_until test -S "$XDG_RUNTIME_DIR/bus" || e2e_fail "the session bus did not start"
mkdir -p "$XDG_CONFIG_HOME/dunst"
printf '[global]\n    history_length = 20\n[urgency_normal]\n    timeout = 0\n' >"$XDG_CONFIG_HOME/dunst/dunstrc"
dunst >"$E2E_ROOT/dunst.log" 2>&1 &
E2E_SERVICE_PIDS+=($!)
e2e_wait_for 'dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q "boolean true"' ||
    e2e_fail "dunst did not take the notification service: $(cat "$E2E_ROOT/dunst.log")"

note_id=5C6D7E8F-0000-4000-8000-0000000000B1
jq -n '{hasShownWelcomeNote: true, hasSeenOnboarding: true, alwaysShowFanBubble: false}' \
    >"$(e2e_data_folder)/preferences.json"
jq -n --arg a "$note_id" '{formatVersion: 3, notes: [
        {id: $a, text: "note", color: "yellow", frame: [[600, 400], [260, 200]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
preferences() { cat "$(e2e_data_folder)/preferences.json"; }
prefs_window() { e2e_windows_named '^(Note Design|General|Fan & Spring|Appearance|Displays|Shortcuts|Advanced|About)$' | head -n 1; }
prefs_title() { xdotool getwindowname "$(prefs_window)" 2>/dev/null | sed 's/ — Mirvo$//'; }
# The tab bar's buttons: 78 points wide, 4 apart, centred in the window, 5 below its top.
click_tab()
{
    local width
    width=$(e2e_window_geometry "$1" | cut -d' ' -f3)
    xdotool mousemove --window "$1" $(((width - 8 * 78 - 7 * 4) / 2 + $2 * 82 + 39)) 32 click 1
}
open_shortcuts()
{
    e2e_give_keyboard "$(e2e_note_window_titled note)"
    e2e_press ctrl+comma
    e2e_wait_for '[ -n "$(prefs_window)" ]' || e2e_fail "Ctrl+, opened no preferences window"
    prefs=$(prefs_window)
    e2e_wait_for_window_at_rest "$prefs"
    click_tab "$prefs" 5
    e2e_wait_for '[ "$(prefs_title)" = "Shortcuts" ]' || e2e_fail "the Shortcuts tab did not show: '$(prefs_title)'"
    e2e_wait_for_window_at_rest "$prefs"
}

# Recorded with the real keys while nothing else holds them.
e2e_start_mirvo
e2e_wait_for_note_windows 1 || e2e_fail "the note did not open"
open_shortcuts
e2e_click_logged_row preferences "$prefs" "New Note (Global) keyboard shortcut"
e2e_wait_for_log "global shortcuts paused for capture" || e2e_fail "the recording did not start"
e2e_press ctrl+alt+k
e2e_wait_for 'jq -e ".newNoteGlobalShortcut.keyCode == 40 and .newNoteGlobalShortcut.modifierRawValue == 1572864" <(preferences) >/dev/null' ||
    e2e_fail "preferences.json does not hold Ctrl+Alt+K: $(jq -c .newNoteGlobalShortcut <(preferences))"
e2e_stop_mirvo TERM
[ "$(dunstctl count history)" -eq 0 ] && [ "$(dunstctl count displayed)" -eq 0 ] ||
    e2e_fail "a notification came while every key was had"

python3 "$(dirname "$0")/lib/grab_key.py" ctrl+alt+k >"$E2E_ROOT/grab.log" 2>&1 &
grabber=$!
E2E_SERVICE_PIDS+=($grabber)
e2e_wait_for 'grep -q grabbed "$E2E_ROOT/grab.log"' || e2e_fail "the other client did not grab Ctrl+Alt+K: $(cat "$E2E_ROOT/grab.log")"

e2e_start_mirvo
e2e_wait_for_note_windows 1 || e2e_fail "the note did not open again"
e2e_wait_for_log "taken by another program at launch: New Note (Global)"
e2e_wait_for '[ "$(dunstctl count displayed)" -eq 1 ]' ||
    e2e_fail "no notification of the taken shortcut: $(cat "$E2E_ROOT/dunst.log")"
# Closed, dunst keeps it in its history, where its text can be read.
dunstctl close
e2e_wait_for '[ "$(dunstctl count history)" -eq 1 ]' || e2e_fail "dunst kept no history"
dunstctl history | grep -qF "Ctrl+Alt+K (New Note (Global))" ||
    e2e_fail "the notification does not name the shortcut: $(dunstctl history)"
open_shortcuts
e2e_wait_for_log 'shortcut row "New Note (Global)": Taken by another program'
[ "$(dunstctl count displayed)" -eq 0 ] && [ "$(dunstctl count history)" -eq 1 ] ||
    e2e_fail "more than one notification: $(dunstctl history)"

# Recording the held combination, the recorder says another program has it and goes on.
stack_before=$(jq -c .stackNotesShortcut <(preferences))
paused=$(e2e_launch_log_count "global shortcuts paused for capture")
e2e_click_logged_row preferences "$prefs" "Stack Notes keyboard shortcut"
e2e_wait_for_log_after "$paused" "global shortcuts paused for capture"
e2e_press ctrl+alt+k
e2e_wait_for_log "shortcut recorder: the combination is in use by another program"
e2e_press Escape
e2e_wait_until_files_settle
[ "$(jq -c .stackNotesShortcut <(preferences))" = "$stack_before" ] ||
    e2e_fail "the held combination was stored: $(jq -c .stackNotesShortcut <(preferences))"

# The other program lets go; the keys are asked for again when the tab shows next.
kill "$grabber"
wait "$grabber" 2>/dev/null || true
click_tab "$prefs" 1
e2e_wait_for '[ "$(prefs_title)" = "General" ]' || e2e_fail "the General tab did not show"
click_tab "$(prefs_window)" 5
e2e_wait_for_log 'shortcut row "New Note (Global)": free'
e2e_close_with_window_manager "$(prefs_window)"
e2e_wait_for '[ -z "$(prefs_window)" ]' || e2e_fail "the preferences window stayed open"
e2e_press ctrl+alt+k
e2e_wait_for_note_windows 2 || e2e_fail "Ctrl+Alt+K made no note once the keys were had"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
