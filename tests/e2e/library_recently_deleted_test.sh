#!/usr/bin/env bash
# A picture pasted into the note "Trip"; "Trip" and "Plan" deleted. The tray's "Mirvo Library",
# then Recently Deleted in its section column: Ctrl+A selects both, Ctrl+F and "plan" leave one
# card, its "Delete Permanently" and Return delete only that note for good: index.json lists only
# Trip. The search cleared, a double click on Trip restores it: its window shows the picture,
# notes.json holds it and its picture is still in Attachments. Under openbox, trayer the tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"
e2e_start_window_manager
e2e_start_tray

picture="$E2E_ROOT/red.png"
ffmpeg -loglevel error -f lavfi -i color=c=0xFF0000:s=400x300 -frames:v 1 -pix_fmt rgb24 \
    "$picture" || e2e_fail "could not draw the picture"

trip=3C5E7A90-1B2D-4F60-8A1C-2E3F4A5B6C01
plan=3C5E7A90-1B2D-4F60-8A1C-2E3F4A5B6C02
mkdir -p "$(e2e_data_folder)"
jq -n --arg trip "$trip" --arg plan "$plan" '{formatVersion: 3, notes: [
        {id: $trip, title: "Trip", text: "Pack the bags", color: "blue",
         frame: [[200, 300], [320, 380]], isOpen: true},
        {id: $plan, title: "Plan", text: "Book the train", color: "yellow",
         frame: [[600, 300], [320, 380]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
icon=$(e2e_wait_for_window '^Mirvo$')
trip_note=$(e2e_wait_for_window '^Mirvo note: Trip')
plan_note=$(e2e_wait_for_window '^Mirvo note: Plan')
e2e_wait_for_window_at_rest "$trip_note"
e2e_wait_for_window_at_rest "$plan_note"

stored_note() { jq -c --arg id "$1" '[.notes[] | select((.id | ascii_upcase) == $id)]' "$(e2e_notes_file)" 2>/dev/null; }
image_file() {
    jq -r --arg id "$trip" '.notes[] | select((.id | ascii_upcase) == $id) | .floatingImages[0] |
        select(. != null) | "\(.id).\(.fileExtension)"' "$(e2e_notes_file)" 2>/dev/null
}
e2e_focus_note_text "$trip_note"
e2e_paste_png "$picture"
e2e_wait_for '[ -n "$(image_file)" ]' || e2e_fail "no picture stored in Trip: $(stored_note "$trip")"
picture_file="$(e2e_data_folder)/Attachments/$(image_file)"
picture_file_upper="$(e2e_data_folder)/Attachments/$(image_file | tr a-f A-F)"
picture_stored() { [ -f "$picture_file" ] || [ -f "$picture_file_upper" ]; }
e2e_wait_for picture_stored || e2e_fail "the picture is not in Attachments: $(ls "$(e2e_data_folder)/Attachments" 2>&1)"
e2e_wait_for '[ -n "$(e2e_color_box "$trip_note" 255 0 0 60)" ]' || e2e_fail "Trip does not show the picture"

# Each note through its popover's "Hold to Delete...", confirmed.
deleted_index="$(e2e_data_folder)/RecentlyDeleted/index.json"
listed() { jq -r '[.entries[].id | ascii_upcase] | sort | join(" ")' "$deleted_index" 2>/dev/null; }
for note in "$trip_note" "$plan_note"; do
    e2e_open_note_panel "$note" 60 200
    e2e_hold_panel_row "$E2E_PANEL" "Hold to Delete..."
    e2e_confirm_hold_alert "$E2E_PANEL"
    e2e_wait_for "[ -z \"\$(e2e_windows_named '^Mirvo note: ' | grep -x '$note')\" ]" ||
        e2e_fail "the deleted note's window stayed"
done
e2e_wait_for "[ \"\$(listed)\" = '$trip $plan' ]" || e2e_fail "Recently Deleted lists: $(listed)"
e2e_wait_for '[ "$(jq ".notes | length" "$(e2e_notes_file)")" = 0 ]' || e2e_fail "notes.json still holds notes"

# The tray's menu row of that title, clicked where the menu logged it.
e2e_open_library
library=$E2E_LIBRARY
read -r _ _ width height <<<"$(e2e_window_geometry "$library")"
[ "$width" -ge 880 ] && [ "$height" -ge 540 ] || e2e_fail "the library is only ${width}x$height"

# The fixed rows are found where the window logged them by title, the cards by the note's
# identifier (titles stay out of the log), read from Recently Deleted's index.
deleted_id() { jq -r --arg title "$1" '.entries[] | select(.displayTitle == $title) | .id | ascii_upcase' "$deleted_index"; }
trip_card=$(deleted_id Trip)
plan_card=$(deleted_id Plan)
[ "$trip_card" = "$trip" ] && [ "$plan_card" = "$plan" ] ||
    e2e_fail "the index names Trip $trip_card and Plan $plan_card"
logged_count() { e2e_launch_log_count "library $library note $1 at "; }
# at_logged_card ID ACTION...: the pointer to the middle of the last logged place of that card.
at_logged_card()
{
    local line="" x y width height
    e2e_wait_for "line=\$(e2e_launch_log | grep -F -- 'library $library note $1 at ' | tail -n 1); [ -n \"\$line\" ]" ||
        e2e_fail "the library logged no card of $1"
    read -r x y width height <<<"${line##* at }"
    xdotool mousemove --window "$library" $((x + width / 2)) $((y + height / 2)) "${@:2}"
}
e2e_launch_log | grep -F "library $library " | grep -qF -e Trip -e Plan &&
    e2e_fail "the library logged a note's title"
before=$(logged_count "$trip_card")
e2e_click_logged_row library "$library" "Recently Deleted"
e2e_wait_for "[ \"\$(logged_count $trip_card)\" -gt $before ]" || e2e_fail "Recently Deleted shows no card of Trip"
e2e_give_keyboard "$library"
e2e_press ctrl+a
e2e_press ctrl+f
before=$(logged_count "$plan_card")
xdotool type --delay 60 plan
e2e_wait_for "[ \"\$(logged_count $plan_card)\" -gt $before ]" || e2e_fail "the search shows no card of Plan"

e2e_open_popup at_logged_card "$plan_card" click 3
e2e_click_menu_row "$E2E_POPUP" "Delete Permanently"
alert=""
e2e_wait_for "alert=\$(e2e_windows_named '^Mirvo\$' | grep -vx '$icon' | head -n 1); [ -n \"\$alert\" ]" ||
    e2e_fail "no question before deleting for good"
e2e_give_keyboard "$alert"
e2e_press Return
e2e_wait_for "[ \"\$(listed)\" = '$trip' ]" || e2e_fail "Recently Deleted lists: $(listed)"

# Ctrl+F again, the search emptied: Trip comes back into view.
e2e_give_keyboard "$library"
e2e_press ctrl+f
before=$(logged_count "$trip_card")
e2e_press ctrl+a BackSpace
e2e_wait_for "[ \"\$(logged_count $trip_card)\" -gt $before ]" || e2e_fail "the cleared search shows no card of Trip"
at_logged_card "$trip_card" click --repeat 2 --delay 80 1
trip_note=$(e2e_wait_for_window '^Mirvo note: Trip')
e2e_wait_for '[ "$(stored_note "$trip" | jq length)" = 1 ]' || e2e_fail "notes.json does not hold Trip again"
e2e_wait_for "[ -z \"\$(listed)\" ]" || e2e_fail "Recently Deleted still lists: $(listed)"
picture_stored || e2e_fail "the restored note's picture is gone from Attachments"
e2e_wait_for '[ -n "$(e2e_color_box "$trip_note" 255 0 0 60)" ]' || e2e_fail "the restored Trip does not show its picture"

e2e_launch_log | grep -F "library $library " | grep -qF -e Trip -e Plan &&
    e2e_fail "the library logged a note's title"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
