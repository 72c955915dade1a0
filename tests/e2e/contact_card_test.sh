#!/usr/bin/env bash
# "Paste as Contact" of a copied e-mail address makes a contact card; dragging it 100 px to the
# right stores its new place, Delete removes it and Ctrl+Z brings it back, and after a quit and
# a relaunch notes.json still holds the one card, named after the address, moved by 100; its
# menu button opens the menu, whose "Copy Email" puts the address on the clipboard.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

# A wide note, so the card has room to move.
mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "0C0A1E2B-7D3F-4A6B-9E8C-1F2A3B4C5D6E", text: "Contacts",
        color: "yellow", frame: [[100, 100], [700, 420]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_focus_note_text "$note"
xdotool key End

# xclip stays behind as the clipboard's owner until the display ends; its parting words are noise.
printf 'jane.doe@example.com' | xclip -selection clipboard 2>/dev/null
e2e_wait_for "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = jane.doe@example.com ]" ||
    e2e_fail "the address is not on the clipboard"
# The first item of the menu at the caret is "Paste as Contact".
e2e_open_popup xdotool key --delay 80 ctrl+v
xdotool key --delay 120 Down Return

cards() { jq -c '[.notes[0].floatingContactCards // [] | .[] | {name, x}]' "$(e2e_notes_file)" 2>/dev/null; }
card_count() { jq '.notes[0].floatingContactCards // [] | length' "$(e2e_notes_file)" 2>/dev/null; }
e2e_wait_for '[ "$(card_count)" = 1 ]' || e2e_fail "no contact card stored: $(cards)"
name=$(jq -r '.notes[0].floatingContactCards[0].name' "$(e2e_notes_file)")
[ "$name" = Jane.doe ] || e2e_fail "the card is named '$name'"
x0=$(jq '.notes[0].floatingContactCards[0].x' "$(e2e_notes_file)")

# The card: the first and last columns holding a long upright run a little darker than the
# paper of each row (its border and shadow at its sides; text is never that tall), and the
# top and bottom of the first one's run.
card_box()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
width, height, luma = shot.width, shot.height, shot.luma
# The paper of each row, by the window's right edge.
paper = [luma(width - 12, y) for y in range(height)]
edges = []
for x in range(10, width - 10):
    run, best, end = 0, 0, 0
    for y in range(10, height - 10):
        run = run + 1 if paper[y] - luma(x, y) >= 12 else 0
        if run > best:
            best, end = run, y
    if best >= 40:
        edges.append((x, end - best + 1, end))
if edges:
    print(edges[0][0], edges[-1][0], edges[0][1], edges[0][2])
PY
}
# The photo circle, 30 px into the body, halfway down.
photo_centre()
{
    local box
    box=$(card_box)
    [ -n "$box" ] || return 0
    read -r left _ top bottom <<<"$box"
    echo $((left + 30)) $(((top + bottom) / 2))
}
e2e_wait_for '[ -n "$(photo_centre)" ]' || e2e_fail "the card is not drawn"
read -r px py <<<"$(photo_centre)"
e2e_drag_by "$note" "$px" "$py" 100 0
e2e_wait_for "[ \"\$(jq '.notes[0].floatingContactCards[0].x' \"\$(e2e_notes_file)\")\" = \"$(jq -n "$x0 + 100")\" ]" ||
    e2e_fail "after the drag the cards are $(cards), x was $x0"

# The drag selected the card: Delete removes it, Ctrl+Z brings it back where it was dragged.
e2e_press Delete
e2e_wait_for '[ "$(card_count)" = 0 ]' || e2e_fail "Delete left $(cards)"
e2e_press ctrl+z
e2e_wait_for '[ "$(card_count)" = 1 ]' || e2e_fail "Ctrl+Z did not bring the card back"
moved=$(cards)
[ "$moved" = "[{\"name\":\"Jane.doe\",\"x\":$(jq -n "$x0 + 100")}]" ] ||
    e2e_fail "after undo the cards are $moved"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
[ "$(cards)" = "$moved" ] || e2e_fail "after the relaunch the cards are $(cards)"

# The menu button sits 18 px inside the body's right end, halfway down (a card this low lays
# out its pills and button in one row); its menu reads Email, Copy Email.
printf 'something else' | xclip -selection clipboard 2>/dev/null
e2e_wait_for '[ -n "$(card_box)" ]' || e2e_fail "the card is not drawn after the relaunch"
read -r _ right top bottom <<<"$(card_box)"
# The window takes its activating click in the text below the card first.
xdotool mousemove --window "$note" 60 $((bottom + 40)) click 1
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" || e2e_fail "the note did not take the keyboard"
xdotool mousemove --window "$note" $((right - 18)) $(((top + bottom) / 2))
e2e_open_popup xdotool click 1
xdotool key --delay 120 Down Down Return
e2e_wait_for "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = jane.doe@example.com ]" ||
    e2e_fail "Copy Email left '$(xclip -selection clipboard -o 2>/dev/null)' on the clipboard"
e2e_stop_mirvo TERM
echo "PASS"
