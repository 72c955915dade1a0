#!/usr/bin/env bash
# The insert grid of the note's popover: a rectangle from "Shape" (a page turn away) and its
# menu, a timer from "Timer" and a clicker from "Clicker" reach notes.json, the new clicker with
# every member written, each insert closes the popover, and they are there after the program
# quits.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

shapes() { jq -r '.notes[0].floatingShapes // [] | map(.kind) | join(",")' "$(e2e_notes_file)"; }
timers() { jq '.notes[0].floatingFocusTimers // [] | length' "$(e2e_notes_file)"; }
clicker_keys() { jq -r '.notes[0].floatingClickers // [] | map(keys | join(",")) | join(";")' "$(e2e_notes_file)"; }
# Each object's frame as "x y width height", one a line; none before the note is first saved.
frames()
{
    [ -f "$(e2e_notes_file)" ] || return 0
    jq -r '.notes[0] | [(.floatingShapes // [])[], (.floatingFocusTimers // [])[],
                        (.floatingClickers // [])[]] |
        .[] | "\(.x) \(.y) \(.width // .widthPoints // 240) \(.height // .heightPoints // 240)"' \
        "$(e2e_notes_file)"
}
# A point of the note below its text that no object covers (with room around it).
free_point()
{
    local px py
    for px_py in "120 160" "120 420" "260 420" "260 160" "60 300"; do
        read -r px py <<<"$px_py"
        if frames | awk -v px="$px" -v py="$py" '
            { if (px > $1 - 40 && px < $1 + $3 + 40 && py > $2 - 40 && py < $2 + $4 + 40) hit = 1 }
            END { exit hit ? 1 : 0 }'; then
            echo "$px $py"
            return
        fi
    done
}
# Opens the popover below the text, turns the insert grid's page with the chevron given (none
# for "") and clicks the cell of that title, then the row of the menu it opens when one is given.
insert_from_grid()
{
    local spot
    spot=$(free_point)
    [ -n "$spot" ] || e2e_fail "no free spot for a right click: $(frames | tr '\n' ';')"
    # shellcheck disable=SC2086
    e2e_open_note_panel "$note" $spot
    [ -z "$1" ] || e2e_turn_insert_page "$1"
    if [ -z "${3:-}" ]; then
        e2e_click_open_panel_button "$2"
    else
        e2e_open_popup e2e_click_open_panel_button "$2"
        e2e_click_menu_row "$E2E_POPUP" "$3"
    fi
    e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "the popover stayed open after $*"
}

e2e_start_with_new_note

# "Shape" and "Timer" are on the grid's last page, "Clicker" on its first; the grid opens on the
# page it last showed.
insert_from_grid "Previous insert options" Shape Rectangle
e2e_wait_for '[ "$(shapes)" = rectangle ]' || e2e_fail "no rectangle saved: '$(shapes)'"

insert_from_grid "" Timer
e2e_wait_for '[ "$(timers)" = 1 ]' || e2e_fail "no timer saved after Timer"

made_clicker=addedAt,colorTheme,count,hapticsEnabled,id,scale,startingValue,step,tapIncreases,x,y
insert_from_grid "More insert options" Clicker
e2e_wait_for '[ "$(clicker_keys)" = "$made_clicker" ]' ||
    e2e_fail "the clicker saved after Insert Clicker holds '$(clicker_keys)'"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(shapes)" = rectangle ] || e2e_fail "after quitting the shapes are '$(shapes)'"
[ "$(timers)" = 1 ] || e2e_fail "after quitting $(timers) timers"
[ "$(clicker_keys)" = "$made_clicker" ] || e2e_fail "after quitting the clicker holds '$(clicker_keys)'"
echo "PASS"
