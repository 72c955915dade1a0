#!/usr/bin/env bash
# New Note (Global) recorded as Ctrl+Alt+K in the Shortcuts tab; after a relaunch with another
# X client holding Ctrl+Alt+K, one notification (dunst on the session bus) names the shortcut
# and the Shortcuts tab's row says another program holds it. Once that program has let go, the
# tab shown again asks for the keys anew and Ctrl+Alt+K makes a note.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_notification_service
grabber=""
taken_cleanup()
{
    [ -z "$grabber" ] || kill "$grabber" 2>/dev/null || true
    e2e_cleanup
}
trap taken_cleanup EXIT

note_id=5C6D7E8F-0000-4000-8000-0000000000B1
jq -n '{hasShownWelcomeNote: true, hasSeenOnboarding: true, alwaysShowFanBubble: false}' \
    >"$(e2e_data_folder)/preferences.json"
jq -n --arg a "$note_id" '{formatVersion: 3, notes: [
        {id: $a, text: "note", color: "yellow", frame: [[600, 400], [260, 200]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
preferences() { cat "$(e2e_data_folder)/preferences.json"; }
open_shortcuts()
{
    e2e_give_keyboard "$(e2e_note_window_titled note)"
    e2e_press ctrl+comma
    e2e_wait_for '[ -n "$(e2e_prefs_window)" ]' || e2e_fail "Ctrl+, opened no preferences window"
    prefs=$(e2e_prefs_window)
    e2e_wait_for_window_at_rest "$prefs"
    e2e_click_prefs_tab "$prefs" 5
    e2e_wait_for '[ "$(e2e_prefs_title)" = "Shortcuts" ]' || e2e_fail "the Shortcuts tab did not show: '$(e2e_prefs_title)'"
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
e2e_click_prefs_tab "$prefs" 1
e2e_wait_for '[ "$(e2e_prefs_title)" = "General" ]' || e2e_fail "the General tab did not show"
e2e_click_prefs_tab "$(e2e_prefs_window)" 5
e2e_wait_for_log 'shortcut row "New Note (Global)": free'
e2e_close_with_window_manager "$(e2e_prefs_window)"
e2e_wait_for '[ -z "$(e2e_prefs_window)" ]' || e2e_fail "the preferences window stayed open"
e2e_press ctrl+alt+k
e2e_wait_for_note_windows 2 || e2e_fail "Ctrl+Alt+K made no note once the keys were had"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
