#!/usr/bin/env bash
# The tour's later lessons, walked with Next under openbox with a tray at the top: a right click
# opens the popover, whose insert grid the insert step points at; on the Spring step a click on
# the note's collapse chip docks it into the Spring and brings the Spring step, which tucks the
# Spring behind its reveal pills; the Fan step's two halves, a quick jot typed in the second
# kept in the note; on the tray step the tour opens the tray menu with its callout beside it,
# and a click on the callout's Next closes the menu and opens Settings on Appearance, its
# callout at the window's edge. Two more Nexts reach "You're all set!": 8 s later the tour is
# stored as seen and the note is a window again.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v trayer >/dev/null || e2e_fail "trayer is not installed (scripts/install-deps.sh)"
e2e_start_window_manager
trayer --edge top --align right --widthtype request --height 24 >"$E2E_ROOT/trayer.log" 2>&1 &
e2e_wait_until xdotool search --class trayer || e2e_fail "trayer did not start: $(cat "$E2E_ROOT/trayer.log")"

mkdir -p "$(e2e_data_folder)"
jq -n '{hasShownWelcomeNote: true, hasChosenDefaultTheme: true, hasSeenOnboarding: false,
        springEnabled: true}' >"$(e2e_data_folder)/preferences.json"
jq -n '{formatVersion: 3, notes: [{id: "7A1C0E55-2B3D-4F6A-8C9E-0D1E2F3A4B5C", text: "Tour me",
        color: "yellow", frame: [[300, 250], [300, 330]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "tour step 0 callout: Click and drag" || e2e_fail "the tour did not show its first step"
callout=$(e2e_wait_for_window '^Mirvo tour$')

# The callout's button of that title, as the callout logged it last.
click_callout() {
    local line="" x y width height
    e2e_wait_for "line=\$(e2e_launch_log | grep -F -- 'tour callout row \"$1\" at ' | tail -n 1); [ -n \"\$line\" ]" ||
        e2e_fail "the callout logged no \"$1\""
    read -r x y width height <<<"${line##* at }"
    e2e_wait_for 'e2e_window_shown "$callout"' || e2e_fail "the callout is not on screen"
    e2e_wait_for_window_at_rest "$callout"
    xdotool mousemove --window "$callout" $((x + width / 2)) $((y + height / 2)) click 1
}

# Next until the step's callout shows.
next_to() {
    local shown
    shown=$(e2e_launch_log_count "tour step $1 callout: ")
    click_callout Next
    e2e_wait_for "[ \"\$(e2e_launch_log_count 'tour step $1 callout: ')\" -gt $shown ]" ||
        e2e_fail "Next did not bring step $1: $(e2e_launch_log | grep 'tour step' | tail -n 3)"
}

for step in 1 2 4; do next_to "$step"; done
# A right click opens the note's popover, which is the settings step's lesson; on the insert
# step the callout's arrow, at its middle, points at the middle of the popover's insert grid.
e2e_open_note_panel "$note" 150 200
e2e_wait_for_log "tour step 5 callout: " || e2e_fail "opening the popover did not bring the toolbar step"
next_to 6
row_place() {
    e2e_launch_log | grep -F -- "context panel $E2E_PANEL row \"$1\" at " | tail -n 1 | sed 's/.* at //'
}
read -r _ grid_top _ _ <<<"$(row_place Bullets)"
read -r _ last_y _ last_h <<<"$(row_place Countdown)"
read -r _ panel_y _ _ <<<"$(e2e_window_geometry "$E2E_PANEL")"
grid_middle=$((panel_y + (grid_top + last_y + last_h) / 2))
e2e_wait_for_window_at_rest "$callout"
read -r _ callout_y _ callout_h <<<"$(e2e_window_geometry "$callout")"
[ $(( (callout_y + callout_h / 2 - grid_middle) ** 2 )) -le 9 ] ||
    e2e_fail "the insert callout's middle at $((callout_y + callout_h / 2)) is not the grid's at $grid_middle"
next_to 7
e2e_launch_log_has "tour step 7 callout: Collapse a note to tuck it into your Spring" ||
    e2e_fail "the Spring step did not ask to collapse the note"

# The user collapses the note: it docks into the Spring and the Spring step follows.
e2e_click_collapse_chip "$note"
e2e_wait_for_log "tour step 8 callout: Mouse over the edge pill" ||
    e2e_fail "collapsing the note did not bring the Spring step"
e2e_wait_for '! e2e_window_shown "$note"' || e2e_fail "the note stayed a window in the Spring step"
# The lesson tucks the Spring, the note's bubble in it, behind its reveal pills and stands its
# callout beside them.
e2e_wait_for '[ -n "$(e2e_windows_named "^Mirvo reveal pill$")" ]' ||
    e2e_fail "the Spring step showed no reveal pill (bubbles: $(e2e_note_bubbles | wc -l))"

next_to 9
e2e_launch_log_has "tour step 9 callout: Double-tap Alt" || e2e_fail "the Fan step showed its first half wrong"
next_to 9
e2e_wait_for_log "tour step 9 callout: Start typing to add a thought" || e2e_fail "Next did not bring the quick-jot half"

# The quick-jot half leaves the keyboard to the Fan, though Next was clicked: a line typed
# there and Return go into the centred note, the user's own, and the tour moves on.
fan=$(e2e_wait_for_window '^Mirvo Full Picture$')
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $fan ]" || e2e_fail "the Fan did not get the keyboard back"
# The tray step opens the tray menu itself, the callout beside it.
# The menu logs its rows as it opens.
menus_before=$(e2e_launch_log_count 'row "Quit Mirvo" at ')
shown=$(e2e_launch_log_count "tour step 10 callout: ")
xdotool type --delay 40 "Practice jot"
e2e_press Return
e2e_wait_for "[ \"\$(e2e_launch_log_count 'tour step 10 callout: ')\" -gt $shown ]" ||
    e2e_fail "the quick jot did not end the Fan lesson"
e2e_wait_for 'jq -e "[.notes[] | select(.text | contains(\"Practice jot\"))] | length == 1" "$(e2e_notes_file)"' ||
    e2e_fail "the quick jot was not kept: $(jq -c '[.notes[] | .text]' "$(e2e_notes_file)")"
e2e_wait_for "[ \"\$(e2e_launch_log_count 'row \"Quit Mirvo\" at ')\" -gt $menus_before ]" ||
    e2e_fail "the tour did not open the tray menu"
# Left of the menu (which starts at the item, or further left when it would run off the
# screen), and 160 below the item; the click on its Next below shows it clear of the menu.
e2e_wait_for_log "tour tray callout beside the item at " || e2e_fail "the tray did not say where its item is"
read -r item_x item_y _ item_h <<<"$(e2e_launch_log | grep -F 'tour tray callout beside the item at ' | tail -n 1 | sed 's/.* at //')"
e2e_wait_for_window_at_rest "$callout"
read -r callout_x callout_y callout_w _ <<<"$(e2e_window_geometry "$callout")"
menu_x=$((item_x < 1440 - 300 ? item_x : 1440 - 300))
[ $((callout_x + callout_w)) -le $((menu_x - 8)) ] && [ "$callout_y" -eq $((item_y + item_h + 160)) ] ||
    e2e_fail "the tray callout at $callout_x $callout_y (width $callout_w) is not beside the item at $item_x $item_y"

next_to 12
e2e_launch_log_has "tour step 12 callout: Choose a custom tray and app icon for Mirvo." ||
    e2e_fail "the tray step did not lead to the icons step"
# Settings takes its tab's name.
settings=$(e2e_wait_for_window '^Appearance$')
e2e_wait_for 'e2e_window_shown "$settings"' || e2e_fail "Settings did not open on Appearance"
read -r settings_x _ settings_w _ <<<"$(e2e_window_geometry "$settings")"
e2e_wait_for_window_at_rest "$callout"
read -r callout_x _ _ _ <<<"$(e2e_window_geometry "$callout")"
[ "$callout_x" -gt $((settings_x + settings_w / 2)) ] ||
    e2e_fail "the Settings callout at x $callout_x is not by the window's right edge ($settings_x + $settings_w)"

next_to 14
done_before=$(e2e_launch_log_count "tour step 15 done panel: ")
click_callout Next
e2e_wait_for "[ \"\$(e2e_launch_log_count 'tour step 15 done panel: ')\" -gt $done_before ]" ||
    e2e_fail "Next did not reach \"You're all set!\""
e2e_wait_for 'jq -e ".hasSeenOnboarding == true" "$(e2e_data_folder)/preferences.json" >/dev/null' ||
    e2e_fail "the finished tour was not stored: $(cat "$(e2e_data_folder)/preferences.json")"
e2e_wait_for '[ -n "$(e2e_windows_named "^Mirvo note: ")" ] && e2e_window_shown "$(e2e_windows_named "^Mirvo note: " | head -n 1)"' ||
    e2e_fail "the note did not come back as a window"

! e2e_launch_log_has "A paint device can only be painted by one painter" ||
    e2e_fail "a window was painted by two painters at once"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
