#!/usr/bin/env bash
# A keyword and its popover: in the note "API keys rotate with the cache" the word "API" becomes
# a keyword through "Make Keyword “API”" in its right-click menu; a second note reads "API
# docs". A click on the pill opens a window "Keyword" below it, whose "Also in" row brings the
# second note forward with "API" selected. Back on the pill, a second click closes the popover
# it opened, and the popover's "Copy" leaves "API" on the clipboard. Under openbox, where the
# popover takes the keyboard as it would on a desktop.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"
e2e_start_window_manager

popover() { e2e_windows_named '^Keyword$'; }
keywords() { jq -c '[.notes[] | select(.title == "Keys") | .inlineKeywords // [] | .[].term]' "$(e2e_notes_file)"; }

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [
    {id: "6A0E7C1D-2B3F-4C5D-8E9F-0A1B2C3D4E5F", title: "Keys",
     text: "API keys rotate with the cache", color: "yellow", frame: [[120, 300], [360, 300]],
     isOpen: true, lastViewedAt: 700000002},
    {id: "7B1F8D2E-3C4A-4D6E-9FA0-1B2C3D4E5F60", title: "Docs", text: "API docs",
     color: "blue", frame: [[760, 300], [360, 300]], isOpen: true, lastViewedAt: 700000001}]}' \
    >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"
keys=$(e2e_note_window_titled Keys)
docs=$(e2e_note_window_titled Docs)
[ -n "$keys" ] && [ -n "$docs" ] || e2e_fail "no windows titled Keys and Docs"
e2e_wait_for_window_at_rest "$keys"
e2e_wait_for_window_at_rest "$docs"

# The first word of the text: the first run of rows with ink, from its first ink column to
# the first gap after it. The seeded note shows no title strip: its text starts at the top.
xwd -id "$keys" -silent >"$E2E_ROOT/keys.xwd"
read -r word_x word_y bottom <<<"$(python3 - "$E2E_ROOT/keys.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
paper = shot.luma(shot.width // 2, shot.height - 30)
def inked(x, y):
    return abs(paper - shot.luma(x, y)) > 60
columns = range(12, shot.width - 40)
rows = [y for y in range(12, shot.height - 30) if any(inked(x, y) for x in columns)]
if not rows:
    sys.exit()
top = rows[0]
bottom = next((a for a, b in zip(rows, rows[1:]) if b - a > 1), rows[-1])
ink = [x for x in columns if any(inked(x, y) for y in range(top, bottom + 1))]
gap = next((a for a, b in zip(ink, ink[1:]) if b - a > 3), None)
if gap is not None:
    print((ink[0] + gap) // 2, (top + bottom) // 2, bottom)
PY
)"
[ -n "$word_x" ] || e2e_fail "no first word drawn on row $word_y"
e2e_give_keyboard "$keys"
printf '' | xclip -selection primary
xdotool mousemove --window "$keys" "$word_x" "$word_y" click --repeat 2 --delay 80 1
e2e_wait_for '[ "$(xclip -selection primary -o 2>/dev/null)" = API ]' ||
    e2e_fail "the double-click selected \"$(xclip -selection primary -o 2>&1)\""

e2e_open_popup xdotool mousemove --window "$keys" "$word_x" "$word_y" click 3
e2e_click_menu_row "$E2E_POPUP" "Make Keyword “API”"
e2e_wait_for '[ "$(keywords)" = "[\"API\"]" ]' || e2e_fail "the stored keywords are $(keywords)"

# A plain click on the pill (the caret moved off it first) opens the popover below it.
xdotool mousemove --window "$keys" 200 $((bottom + 60)) click 1
xdotool mousemove --window "$keys" "$word_x" "$word_y" click 1
e2e_wait_for '[ -n "$(popover)" ]' || e2e_fail "a click on the pill opened no popover"
shown=$(popover)
read -r _ keys_y _ _ <<<"$(e2e_window_geometry "$keys")"
read -r popover_x popover_y popover_w popover_h <<<"$(e2e_window_geometry "$shown")"
[ "$popover_y" -gt $((keys_y + bottom)) ] || e2e_fail "the popover at y $popover_y is not below the pill"
e2e_wait_for_keyboard "$shown"

# The "Also in" row for Docs: the popover logs nothing, so it is found on screen, the first
# tinted band under the header, the one row there is.
xwd -id "$shown" -silent >"$E2E_ROOT/popover.xwd"
row_y=$(python3 - "$E2E_ROOT/popover.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
background = shot.luma(4, shot.height // 2)
rows = [y for y in range(90, shot.height - 70)
        if sum(1 for x in range(24, shot.width - 24) if abs(shot.luma(x, y) - background) in range(2, 40))
        > 0.8 * (shot.width - 48)]
print(rows[len(rows) // 2] if rows else '')
PY
)
[ -n "$row_y" ] || e2e_fail "no note row drawn in the popover"
xdotool mousemove --window "$shown" $((popover_w / 2)) "$row_y" click 1
e2e_wait_for '[ -z "$(popover)" ]' || e2e_fail "the row left the popover open"
e2e_wait_for_keyboard "$docs"
printf '' | xclip -selection primary
xdotool key --clearmodifiers ctrl+c
e2e_wait_for '[ "$(xclip -selection clipboard -o 2>/dev/null)" = API ]' ||
    e2e_fail "Docs came forward with \"$(xclip -selection clipboard -o 2>&1)\" selected"

# Back on the pill: one click opens, the next closes and does not open again.
e2e_give_keyboard "$keys"
xdotool mousemove --window "$keys" "$word_x" "$word_y" click 1
e2e_wait_for '[ -n "$(popover)" ]' || e2e_fail "the pill did not open its popover again"
shown=$(popover)
e2e_wait_for_keyboard "$shown"
xdotool mousemove --window "$keys" "$word_x" "$word_y" click 1
e2e_wait_for '[ -z "$(popover)" ]' || e2e_fail "a second click on the pill left the popover open"
sleep 0.5 # long past the time in which a click counts as the one that closed it
[ -z "$(popover)" ] || e2e_fail "the second click opened the popover again"

# "Copy" from the options button at the popover's top right.
xdotool mousemove --window "$keys" "$word_x" "$word_y" click 1
e2e_wait_for '[ -n "$(popover)" ]' || e2e_fail "the pill did not open its popover a third time"
shown=$(popover)
e2e_wait_for_keyboard "$shown"
read -r _ _ popover_w _ <<<"$(e2e_window_geometry "$shown")"
printf '' | xclip -selection clipboard
e2e_open_popup xdotool mousemove --window "$shown" $((popover_w - 23 - 12)) 37 click 1
xdotool key Down Return
e2e_wait_for '[ "$(xclip -selection clipboard -o 2>/dev/null)" = API ]' ||
    e2e_fail "Copy left \"$(xclip -selection clipboard -o 2>&1)\" on the clipboard"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
