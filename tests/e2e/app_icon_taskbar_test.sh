#!/usr/bin/env bash
# With the App icon switch off, the library window carries _NET_WM_STATE_SKIP_TASKBAR under
# openbox and the stored switch stays off; a note window is left as it is. Turned back on and
# relaunched, the library window shows in the taskbar again.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xprop >/dev/null || e2e_fail "xprop is not installed (scripts/install-deps.sh)"
e2e_start_window_manager
e2e_start_tray

note_id=5D1C2B3A-7E6F-4A8B-9C0D-1E2F3A4B5C6D
jq -n --arg a "$note_id" '{formatVersion: 3, notes: [
        {id: $a, text: "note", color: "yellow", frame: [[600, 400], [260, 200]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
write_preferences() {
    jq -n --argjson hide "$1" '{hasShownWelcomeNote: true, hideDockIcon: $hide}' \
        >"$(e2e_data_folder)/preferences.json"
}
skips_taskbar() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SKIP_TASKBAR; }

write_preferences true
e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_wait_for_note_windows 1 || e2e_fail "the note window did not open"
e2e_open_library
e2e_wait_for "skips_taskbar $E2E_LIBRARY" || e2e_fail "the library window is in the taskbar"
note=$(e2e_note_windows | head -n 1)
state_before=$(xprop -id "$note" _NET_WM_STATE)
e2e_wait_until_files_settle
[ "$(jq .hideDockIcon "$(e2e_data_folder)/preferences.json")" = true ] ||
    e2e_fail "the switch was turned back on: $(cat "$(e2e_data_folder)/preferences.json")"
[ "$(xprop -id "$note" _NET_WM_STATE)" = "$state_before" ] || e2e_fail "the note window's state changed"
e2e_stop_mirvo

write_preferences false
e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_open_library
! skips_taskbar "$E2E_LIBRARY" || e2e_fail "the library window stayed out of the taskbar"
e2e_stop_mirvo
echo "PASS"
