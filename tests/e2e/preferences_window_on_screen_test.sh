#!/usr/bin/env bash
# The preferences window moved near the left edge and switched to Note Design widens to 1340
# points without leaving the screen; closed there, it opens again from the tray's "Settings…"
# and with Ctrl+, centred and wholly on screen, and Note Design after that stays on it too.
# Having shown the sample note once, preferences.json records it.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

note_id=0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E01
jq -n '{hasShownWelcomeNote: true, hasSeenOnboarding: true, alwaysShowFanBubble: false}' \
    >"$(e2e_data_folder)/preferences.json"
jq -n --arg a "$note_id" '{formatVersion: 3, notes: [
        {id: $a, text: "note", color: "yellow", frame: [[600, 400], [260, 200]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
# "left top right bottom" of the window with the window manager's frame around it.
outer_edges()
{
    local x y w h left right top bottom
    read -r x y w h <<<"$(e2e_window_geometry "$1")"
    read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')"
    echo "$((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom))"
}
# The work area of the first desktop: the screen less what docks keep.
read -r area_x area_y area_w area_h _ <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,/ /g')"
wholly_on_screen()
{
    local left top right bottom
    read -r left top right bottom <<<"$(outer_edges "$1")"
    [ "$left" -ge "$area_x" ] && [ "$top" -ge "$area_y" ] &&
        [ "$right" -le $((area_x + area_w)) ] && [ "$bottom" -le $((area_y + area_h)) ]
}
# expect_on_screen WHEN: the window at rest, its whole frame within the work area.
expect_on_screen()
{
    prefs=$(e2e_prefs_window)
    e2e_wait_for_window_at_rest "$prefs"
    wholly_on_screen "$prefs" || e2e_fail "$1: the window reaches off the screen: $(outer_edges "$prefs")"
}
centred()
{
    local left top right bottom
    read -r left top right bottom <<<"$(outer_edges "$1")"
    [ $(((left + right) / 2 - (area_x + area_w / 2))) -le 2 ] && [ $(((area_x + area_w / 2) - (left + right) / 2)) -le 2 ]
}
to_note_design()
{
    local fitted
    fitted=$(e2e_launch_log_count "Preferences resize completed for Note Design")
    e2e_click_prefs_tab "$prefs" 0
    e2e_wait_for '[ "$(e2e_prefs_title)" = "Note Design" ]' || e2e_fail "Note Design did not show: '$(e2e_prefs_title)'"
    e2e_wait_for_log_after "$fitted" "Preferences resize completed for Note Design"
    expect_on_screen "$1"
    [ "$(e2e_window_geometry "$prefs" | cut -d' ' -f3)" -ge 1300 ] ||
        e2e_fail "$1: Note Design is $(e2e_window_geometry "$prefs" | cut -d' ' -f3) wide"
}
close_prefs()
{
    e2e_close_with_window_manager "$prefs"
    e2e_wait_for '[ -z "$(e2e_prefs_window)" ]' || e2e_fail "the preferences window stayed open"
}

e2e_start_mirvo
e2e_wait_for_note_windows 1 || e2e_fail "the note did not open"
note=$(e2e_note_window_titled note)

e2e_give_keyboard "$note"
e2e_press ctrl+comma
e2e_wait_for '[ -n "$(e2e_prefs_window)" ]' || e2e_fail "Ctrl+, opened no preferences window"
expect_on_screen "opened"
# Near the left edge, the window widens about its centre no further than the edge.
xdotool windowmove "$(e2e_prefs_window)" 101 y
e2e_wait_for '[ "$(e2e_window_geometry "$(e2e_prefs_window)" | cut -d" " -f1)" -eq 101 ]' ||
    e2e_fail "the window was not moved: $(e2e_window_geometry "$(e2e_prefs_window)")"
expect_on_screen "moved near the left edge"
to_note_design "Note Design near the left edge"
# The sample has been shown: later visits start without the first-visit sentence.
e2e_wait_for 'jq -e ".hasPresentedNoteDesignSample == true" "$(e2e_data_folder)/preferences.json" >/dev/null' ||
    e2e_fail "preferences.json does not record the sample as shown"
close_prefs

# The tray's "Settings…" sits above Help and "Quit Mirvo" at the menu's foot.
e2e_open_tray_menu
e2e_press Up Up Up Return
e2e_wait_for '[ -n "$(e2e_prefs_window)" ]' || e2e_fail "the tray's Settings… opened no window"
expect_on_screen "opened from the tray"
centred "$prefs" || e2e_fail "opened from the tray off centre: $(outer_edges "$prefs")"
to_note_design "Note Design after the tray"
close_prefs

e2e_give_keyboard "$note"
e2e_press ctrl+comma
e2e_wait_for '[ -n "$(e2e_prefs_window)" ]' || e2e_fail "Ctrl+, opened no preferences window again"
expect_on_screen "opened again with Ctrl+,"
centred "$prefs" || e2e_fail "opened with Ctrl+, off centre: $(outer_edges "$prefs")"
# Near the right edge too.
xdotool windowmove "$prefs" $((area_x + area_w - 720)) y
e2e_wait_for_window_at_rest "$prefs"
to_note_design "Note Design near the right edge"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
