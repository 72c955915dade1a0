#!/usr/bin/env bash
# The tour after a confirmed welcome: its callout beside the note asks to move the note; a drag
# of the note brings the resize step, a 30-pixel drag of its corner the peek step. Skip goes to
# the closing panel, "You're all set!", which ends the tour by itself 8 s later and stores that it
# was seen. Help ▸ "Restart Tour" in the tray menu clears that and brings the welcome note back.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v trayer >/dev/null || e2e_fail "trayer is not installed (scripts/install-deps.sh)"
e2e_start_window_manager
trayer --edge top --align right --widthtype request --height 24 >"$E2E_ROOT/trayer.log" 2>&1 &
e2e_wait_until xdotool search --class trayer || e2e_fail "trayer did not start: $(cat "$E2E_ROOT/trayer.log")"

mkdir -p "$(e2e_data_folder)"
jq -n '{hasShownWelcomeNote: true, hasChosenDefaultTheme: true, hasSeenOnboarding: false}' \
    >"$(e2e_data_folder)/preferences.json"
jq -n '{formatVersion: 3, notes: [{id: "7A1C0E55-2B3D-4F6A-8C9E-0D1E2F3A4B5C", text: "Tour me",
        color: "yellow", frame: [[300, 250], [300, 330]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "tour step 0 callout: Click and drag a note's title bar to move it around on screen." ||
    e2e_fail "the tour did not show its first step"
callout=$(e2e_wait_for_window '^Mirvo tour$')
e2e_window_shown "$callout" || e2e_fail "the callout is not on screen"

# The callout's button of that title, as it logged the step's callout last.
click_callout() {
    local line="" x y width height
    e2e_wait_for "line=\$(e2e_launch_log | grep -F -- 'tour callout row \"$1\" at ' | tail -n 1); [ -n \"\$line\" ]" ||
        e2e_fail "the callout logged no \"$1\""
    read -r x y width height <<<"${line##* at }"
    e2e_wait_for_window_at_rest "$callout"
    xdotool mousemove --window "$callout" $((x + width / 2)) $((y + height / 2)) click 1
}

e2e_drag_by "$note" 150 12 60 40
e2e_wait_for_log "tour step 1 callout: Click and drag the bottom corner handle" ||
    e2e_fail "moving the note did not bring the resize step"

read -r _ _ width height <<<"$(e2e_window_geometry "$note")"
e2e_drag_by "$note" $((width - 12)) $((height - 12)) 30 30
e2e_wait_for_log "tour step 2 callout: Press Alt and the" ||
    e2e_fail "resizing the note did not bring the peek step"

click_callout Skip
e2e_wait_for_log "tour step 15 done panel: Enjoy Mirvo." || e2e_fail "Skip did not reach the last step"
e2e_wait_for '! e2e_window_shown "$callout"' || e2e_fail "the step callout stayed beside the done panel"
done_panel=$(e2e_wait_for_window '^Mirvo tour$')
e2e_window_shown "$done_panel" || e2e_fail "the done panel is not on screen"
e2e_wait_for 'jq -e ".hasSeenOnboarding == true" "$(e2e_data_folder)/preferences.json" >/dev/null' ||
    e2e_fail "the finished tour was not stored: $(cat "$(e2e_data_folder)/preferences.json")"
e2e_wait_for '! e2e_window_shown "$done_panel"' || e2e_fail "the done panel stayed after the tour"

# Help ▸ Restart Tour: up to "Quit Mirvo", up to "Help", into it, down past "Mirvo Help" and
# "Check for Updates…" to "Restart Tour".
e2e_open_tray_menu
e2e_press Up Up Right Down Down Return
e2e_wait_for 'jq -e ".hasSeenOnboarding == false and .hasChosenDefaultTheme == false" "$(e2e_data_folder)/preferences.json" >/dev/null' ||
    e2e_fail "Restart Tour did not clear the tour's flags: $(cat "$(e2e_data_folder)/preferences.json")"
e2e_wait_for '[ "$(jq "[.notes[] | select(.title == \"Welcome\" and .isOpen)] | length" "$(e2e_notes_file)")" -eq 1 ]' ||
    e2e_fail "Restart Tour did not bring the welcome back"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
