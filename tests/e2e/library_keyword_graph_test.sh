#!/usr/bin/env bash
# The library's keyword graph: notes "API keys rotate with the cache" (pills API and cache) and
# "API docs" (pill API). In the library, "Graph" shows two keyword nodes joined by a solid line;
# a double click on "API" opens the first note, the one that defines it, with "API" selected.
# "Remove Keyword Everywhere…" in API's menu, confirmed, leaves no API pill in notes.json and
# shows "Undo"; Ctrl+Z brings both pills back and the bar goes. Between, the selected keyword's
# inspector copies "API" to the clipboard.
# Nodes are found where the library logged them, by the identifier of their defining pill.
# Under openbox, trayer the tray.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"
e2e_start_window_manager
e2e_start_tray

keys=6A0E7C1D-2B3F-4C5D-8E9F-0A1B2C3D4E5F
docs=7B1F8D2E-3C4A-4D6E-9FA0-1B2C3D4E5F60
api=1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F5
cache=2D3E4F5A-6B7C-4D8E-9FA0-B1C2D3E4F5A6
api_docs=3E4F5A6B-7C8D-4E9F-A0B1-C2D3E4F5A6B7
mkdir -p "$(e2e_data_folder)"
jq -n --arg keys "$keys" --arg docs "$docs" --arg api "$api" --arg cache "$cache" \
    --arg api_docs "$api_docs" '{formatVersion: 3, notes: [
    {id: $keys, title: "Keys", text: "API keys rotate with the cache", color: "yellow",
     frame: [[120, 300], [360, 300]], isOpen: false,
     inlineKeywords: [{id: $api, term: "API", location: 0, length: 3, createdAt: 700000000},
                      {id: $cache, term: "cache", location: 25, length: 5, createdAt: 700000001}]},
    {id: $docs, title: "Docs", text: "API docs", color: "blue",
     frame: [[760, 300], [360, 300]], isOpen: false,
     inlineKeywords: [{id: $api_docs, term: "API", location: 0, length: 3, createdAt: 700000002}]}]}' \
    >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes"
e2e_open_library
library=$E2E_LIBRARY
e2e_wait_for_log "library content shown"
read -r x y _ <<<"$(e2e_library_place_middle "$library" 'row "Graph"')"
xdotool mousemove --window "$library" "$x" "$y" click 1
e2e_wait_for_log "library keyword graph shown"

# Both nodes, at rest, and the line between them.
place() { e2e_launch_log | grep -F -- "library $library keyword $1 at " | tail -n 1 | sed 's/.* at //'; }
read -r api_x api_y _ <<<"$(e2e_library_place_middle "$library" "keyword $api")"
e2e_library_place_middle "$library" "keyword $cache" >/dev/null
e2e_launch_log | grep -qE "library $library keyword edge ($api $cache|$cache $api) solid" ||
    e2e_fail "no solid edge between API and cache was logged"
xwd -id "$library" -silent >"$E2E_ROOT/graph.xwd"
python3 - "$E2E_ROOT/graph.xwd" $(place "$api") $(place "$cache") <<'PY' ||
import math, sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
a = list(map(int, sys.argv[2:6]))
b = list(map(int, sys.argv[6:10]))
def inside(x, y):
    return any(r[0] - 3 <= x <= r[0] + r[2] + 3 and r[1] - 3 <= y <= r[1] + r[3] + 3 for r in (a, b))
ax, ay = a[0] + a[2] / 2, a[1] + a[3] / 2
bx, by = b[0] + b[2] / 2, b[1] + b[3] / 2
length = math.hypot(bx - ax, by - ay)
nx, ny = (ay - by) / length * 8, (bx - ax) / length * 8
# Every point of the line between the pills is inked, which a dashed line is not; the paper
# beside it is not.
ink = []
for i in range(201):
    x, y = round(ax + (bx - ax) * i / 200), round(ay + (by - ay) * i / 200)
    if inside(x, y) or inside(x + nx, y + ny):
        continue
    near = min(shot.luma(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    ink.append(abs(shot.luma(round(x + nx), round(y + ny)) - near))
sys.exit(0 if len(ink) >= 3 and min(ink) > 8 else f"the line between the nodes is not solid: {ink}")
PY
    e2e_fail "no solid line drawn between the two keywords"

# A double click on "API" opens Keys, where the keyword is defined, with "API" selected.
xdotool mousemove --window "$library" "$api_x" "$api_y" click --repeat 2 --delay 80 1
e2e_wait_for '[ -n "$(e2e_note_window_titled Keys)" ]' || e2e_fail "Keys did not open"
note=$(e2e_note_window_titled Keys)
e2e_wait_for_keyboard "$note"
printf '' | xclip -selection clipboard
xdotool key --clearmodifiers ctrl+c
e2e_wait_for '[ "$(xclip -selection clipboard -o 2>/dev/null)" = API ]' ||
    e2e_fail "Keys opened with \"$(xclip -selection clipboard -o 2>&1)\" selected"

# Selected, API shows in the inspector beside the graph; its Copy reaches the real clipboard.
e2e_give_keyboard "$library"
read -r x y _ <<<"$(e2e_library_place_middle "$library" 'row "Keyword options"')"
printf '' | xclip -selection clipboard
e2e_open_popup xdotool mousemove --window "$library" "$x" "$y" click 1
e2e_click_menu_row "$E2E_POPUP" "Copy"
e2e_wait_for '[ "$(xclip -selection clipboard -o 2>/dev/null)" = API ]' ||
    e2e_fail "the inspector copied \"$(xclip -selection clipboard -o 2>&1)\""

# Removed from every note, then put back.
api_pills() { jq '[.notes[].inlineKeywords // [] | .[] | select(.term == "API")] | length' "$(e2e_notes_file)"; }
# The graph has refitted beside the inspector.
read -r api_x api_y _ <<<"$(e2e_library_place_middle "$library" "keyword $api")"
e2e_open_popup xdotool mousemove --window "$library" "$api_x" "$api_y" click 3
before=$(e2e_visible_windows)
e2e_click_menu_row "$E2E_POPUP" "Remove Keyword Everywhere…"
alert=""
e2e_wait_for 'alert=$(e2e_new_question_window "$before"); [ -n "$alert" ]' ||
    e2e_fail "no question before removing the keyword"
e2e_give_keyboard "$alert"
e2e_press Return
e2e_wait_for '[ "$(api_pills)" -eq 0 ]' || e2e_fail "notes.json still holds $(api_pills) API pills"
e2e_wait_for_log "library keyword undo bar shown"
e2e_give_keyboard "$library"
xdotool key --clearmodifiers ctrl+z
e2e_wait_for '[ "$(api_pills)" -eq 2 ]' || e2e_fail "Ctrl+Z left $(api_pills) API pills"
e2e_wait_for_log "library keyword undo bar hidden"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
