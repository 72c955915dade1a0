#!/usr/bin/env bash
# Four notes in the folder "Trips". The tray's "Mirvo Library", then the folder in its section
# column: its cards show in a grid. The first card dragged onto the third (button held, moved in
# steps, released there) lands after it: the folder's kept order in preferences.json is second,
# third, first, fourth, and the cards stand so. After a relaunch the folder shows that order
# again, and a double click on a card opens its note. Cards are found where the library logged
# them, by note identifier; no title reaches the log. Under openbox, trayer the tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray

trips=7D1E2F30-4A5B-4C6D-8E7F-90A1B2C3D4E5
ids=(7D1E2F30-4A5B-4C6D-8E7F-90A1B2C3D401 7D1E2F30-4A5B-4C6D-8E7F-90A1B2C3D402
     7D1E2F30-4A5B-4C6D-8E7F-90A1B2C3D403 7D1E2F30-4A5B-4C6D-8E7F-90A1B2C3D404)
declare -A title_of=([${ids[0]}]=Paris [${ids[1]}]=Rome [${ids[2]}]=Oslo [${ids[3]}]=Lima)

preferences="$(e2e_data_folder)/preferences.json"
jq --arg trips "$trips" '.folders = [{id: $trips, name: "Trips", orderIndex: 0, createdAt: 0}]' \
    "$preferences" >"$preferences.new"
mv "$preferences.new" "$preferences"
jq -n --arg trips "$trips" --arg a "${ids[0]}" --arg b "${ids[1]}" --arg c "${ids[2]}" \
    --arg d "${ids[3]}" '{formatVersion: 3, notes: [
        {id: $a, title: "Paris", text: "Paris", color: "blue", folderIDs: [$trips],
         frame: [[200, 300], [320, 380]], isOpen: false},
        {id: $b, title: "Rome", text: "Rome", color: "yellow", folderIDs: [$trips],
         frame: [[240, 320], [320, 380]], isOpen: false},
        {id: $c, title: "Oslo", text: "Oslo", color: "green", folderIDs: [$trips],
         frame: [[280, 340], [320, 380]], isOpen: false},
        {id: $d, title: "Lima", text: "Lima", color: "pink", folderIDs: [$trips],
         frame: [[320, 360], [320, 380]], isOpen: false}]}' >"$(e2e_notes_file)"

library=""
# The last logged place of a card, "x y width height"; empty while none is logged.
card_place() { e2e_launch_log | grep -F -- "library $library card $1 at " | tail -n 1 | sed 's/.* at //'; }
card_lines() { e2e_launch_log_count "library $library card $1 at "; }
# The four cards by where they stand, row by row, left to right.
cards_in_order()
{
    local id
    for id in "${ids[@]}"; do
        read -r x y _ <<<"$(card_place "$id")"
        echo "$y $x $id"
    done | sort -n -k1,1 -k2,2 | cut -d' ' -f3 | paste -sd' '
}
# The middle of a card's logged place.
card_middle() { local x y width height; read -r x y width height <<<"$(card_place "$1")"; echo "$((x + width / 2)) $((y + height / 2))"; }
kept_order()
{
    jq -r --arg trips "$trips" '.folderNoteOrders // {} | to_entries[] |
        select((.key | ascii_upcase) == $trips) | .value | map(ascii_upcase) | join(" ")' \
        "$preferences" 2>/dev/null
}

# Opens the library from the tray and shows the folder; waits until all four cards are logged.
open_folder_in_library()
{
    local folder_line="" x y width height id
    e2e_open_library
    library=$E2E_LIBRARY
    e2e_wait_for "folder_line=\$(e2e_launch_log | grep -F -- 'library $library folder $trips at ' | tail -n 1); [ -n \"\$folder_line\" ]" ||
        e2e_fail "the library logged no row of the folder"
    # All Notes shows the four first: their lines are in before the folder is chosen.
    for id in "${ids[@]}"; do
        e2e_wait_for "[ \"\$(card_lines $id)\" -gt 0 ]" || e2e_fail "All Notes shows no card of ${title_of[$id]}"
    done
    declare -A before
    for id in "${ids[@]}"; do before[$id]=$(card_lines "$id"); done
    read -r x y width height <<<"${folder_line##* at }"
    xdotool mousemove --window "$library" $((x + width / 2)) $((y + height / 2)) click 1
    for id in "${ids[@]}"; do
        e2e_wait_for "[ \"\$(card_lines $id)\" -gt ${before[$id]} ]" ||
            e2e_fail "the folder shows no card of ${title_of[$id]}"
    done
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 4 notes"
open_folder_in_library
read -r first second third fourth <<<"$(cards_in_order)"
[ -n "$fourth" ] || e2e_fail "the cards stand as: $(cards_in_order)"
third_place=$(card_place "$third")

# The drag: held on the first card, moved in small steps onto the third, released there. The
# pauses only pace the pointer's motion; what follows waits on the log.
read -r from_x from_y <<<"$(card_middle "$first")"
read -r to_x to_y <<<"$(card_middle "$third")"
xdotool mousemove --window "$library" "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$library" $((from_x + (to_x - from_x) * step / 8)) \
        $((from_y + (to_y - from_y) * step / 8))
    sleep 0.05
done
xdotool mousemove --window "$library" $((to_x + 2)) $((to_y + 2))
sleep 0.05
xdotool mousemove --window "$library" "$to_x" "$to_y" mouseup 1

expected="$second $third $first $fourth"
e2e_wait_for "[ \"\$(card_place $first)\" = '$third_place' ]" ||
    e2e_fail "the first card did not land after the third: $(cards_in_order)"
e2e_wait_for "[ \"\$(cards_in_order)\" = '$expected' ]" || e2e_fail "the cards stand as: $(cards_in_order)"
e2e_wait_for "[ \"\$(kept_order)\" = '$expected' ]" || e2e_fail "the folder keeps the order '$(kept_order)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(kept_order)" = "$expected" ] || e2e_fail "after quitting the folder keeps '$(kept_order)'"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 4 notes"
open_folder_in_library
e2e_wait_for "[ \"\$(cards_in_order)\" = '$expected' ]" ||
    e2e_fail "after the relaunch the cards stand as: $(cards_in_order)"

read -r x y <<<"$(card_middle "$first")"
xdotool mousemove --window "$library" "$x" "$y" click --repeat 2 --delay 80 1
e2e_wait_for_window "^Mirvo note: ${title_of[$first]}" >/dev/null

e2e_launch_log | grep -F "library $library " | grep -qF -e Paris -e Rome -e Oslo -e Lima &&
    e2e_fail "the library logged a note's title"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
