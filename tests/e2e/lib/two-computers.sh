# Two computers on one sync account: two Mirvo processes with data, settings and caches of
# their own. Sourced after sync-e2e.sh; `use_computer a` or `use_computer b` turns the library's
# helpers to that computer's folders and running program (A at first).
root_a=$E2E_ROOT
root_b=$E2E_ROOT/b
mkdir -p "$root_b"/{data,config,cache,state}
declare -A saved
computer=a
use_computer()
{
    local name
    for name in E2E_ROOT MIRVO_PID MIRVO_LOG MIRVO_LOG_START MIRVO_STATUS_FILE MIRVO_WATCHER_PID \
        E2E_LAUNCHES; do
        saved[$computer.$name]=${!name}
        printf -v "$name" %s "${saved[$1.$name]:-}"
    done
    computer=$1
    [ "$1" = a ] && E2E_ROOT=$root_a || E2E_ROOT=$root_b
    export XDG_DATA_HOME="$E2E_ROOT/data" XDG_CONFIG_HOME="$E2E_ROOT/config"
    export XDG_CACHE_HOME="$E2E_ROOT/cache" XDG_STATE_HOME="$E2E_ROOT/state"
}
two_computers_cleanup()
{
    [ "$computer" = a ] || use_computer a
    local pid=${saved[b.MIRVO_PID]:-}
    [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
    sync_cleanup
}
trap two_computers_cleanup EXIT

# A enables sync from the launch offer with the note of offer_sync, then B with a note of its
# own ("written on B"); B's first pull brings A's note.
enable_sync_on_both()
{
    use_computer a
    set_account alice alice-password
    offer_sync
    e2e_wait_for_log "sync enable: Enable completed" || e2e_fail "A did not enable sync"

    use_computer b
    set_account alice alice-password
    mkdir -p "$(e2e_data_folder)"
    echo '{"hasShownWelcomeNote": true, "hasChosenDefaultTheme": true, "hasSeenOnboarding": true,
           "alwaysShowFanBubble": false}' >"$(e2e_data_folder)/preferences.json"
    jq -n '{formatVersion: 3, notes: [{id: "6B2D3F40-5C6E-4F70-9B8C-0D1E2F3A4B5C",
            text: "written on B", color: "blue", frame: [[500, 300], [320, 300]], isOpen: false}]}' \
        >"$(e2e_notes_file)"
    e2e_start_mirvo
    e2e_wait_for_log "alert shown: Sync" || e2e_fail "no sync offer on B"
    # The offer, the newest window, has the keyboard.
    e2e_wait_for '[ "$(xdotool getwindowfocus getwindowpid 2>/dev/null)" = "$MIRVO_PID" ]' ||
        e2e_fail "B's offer did not take the keyboard"
    e2e_press Return # "Enable Sync"
    e2e_wait_for_log "sync enable: Enable completed" || e2e_fail "B did not enable sync"
    e2e_wait_for '[ -n "$(note_with_text "synced soon")" ]' || e2e_fail "B did not receive A's note"
}

note_with_text() { jq -r --arg text "$1" '.notes[] | select(.text == $text) | .id' "$(e2e_notes_file)" 2>/dev/null; }
