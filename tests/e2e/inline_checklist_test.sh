#!/usr/bin/env bash
# A note opening with an inline checklist of three items: a click ticks the second circle, a
# click on the third item's text edits it in place, Return adds a fourth item that takes the
# typing, Escape saves it. After SIGTERM and a new launch the note holds all four, the second
# ticked.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
EDITOR_TESTS="$(dirname "$MIRVO_BINARY")/tests/test_editor"
[ -x "$EDITOR_TESTS" ] || e2e_fail "no $EDITOR_TESTS"

MIRVO_E2E_CHECKLIST_SEED_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
    "$EDITOR_TESTS" --gtest_filter='InlineChecklistSeeder.*' >"$E2E_ROOT/seed.log" 2>&1 ||
    e2e_fail "could not seed the note: $(cat "$E2E_ROOT/seed.log")"

# One line per row of the checklist: "TOP BOTTOM CIRCLE_LEFT TEXT_LEFT", from the ink of its
# rows (the circle's ring, then after a gap the row's text); the checklist's tint and outline
# are too faint to count.
checklist_rows()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
width, height, luma = shot.width, shot.height, shot.luma
columns = range(12, width - 40)
paper = luma(width // 2, height - 30)
def strong(x, y):
    return abs(paper - luma(x, y)) > 50
rows, top = [], None
for y in range(10, height - 20):
    ink = any(strong(x, y) for x in columns)
    if ink and top is None:
        top = y
    if not ink and top is not None:
        rows.append((top, y - 1))
        top = None
for top, bottom in rows:
    inked = [x for x in columns if any(strong(x, y) for y in range(top, bottom + 1))]
    circle_left = inked[0]
    # The text begins after the first gap of at least six clear columns.
    text_left = next((b for a, b in zip(inked, inked[1:]) if b - a > 6), -1)
    print(top, bottom, circle_left, text_left)
PY
}
checklist_json()
{
    jq -c '[.notes[0].inlineChecklists[0].items[] | [.text, .isChecked]]' "$(e2e_notes_file)"
}
expected='[["one",false],["two",true],["three now",false],["four",false]]'

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for '[ "$(checklist_rows | wc -l)" -ge 3 ]' ||
    e2e_fail "no checklist rows drawn: $(checklist_rows)"
mapfile -t rows < <(checklist_rows)
read -r top2 bottom2 circle2 _ <<<"${rows[1]}"
read -r top3 bottom3 _ text3 <<<"${rows[2]}"
[ "$text3" -gt 0 ] || e2e_fail "no text found in the third row: ${rows[2]}"

xdotool mousemove --window "$note" $((circle2 + 8)) $(((top2 + bottom2) / 2)) click 1
e2e_wait_for "checklist_json | grep -qF '[\"two\",true]'" ||
    e2e_fail "the second item is not ticked: $(checklist_json)"

e2e_give_keyboard "$note"
xdotool mousemove --window "$note" $((text3 + 20)) $(((top3 + bottom3) / 2)) click 1
xdotool type --delay 40 " now"
xdotool key Return
xdotool type --delay 40 "four"
xdotool key Escape
e2e_wait_for "[ \"\$(checklist_json)\" = '$expected' ]" ||
    e2e_fail "the checklist holds $(checklist_json)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
[ "$(checklist_json)" = "$expected" ] || e2e_fail "after quit the checklist holds $(checklist_json)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for '[ "$(checklist_rows | wc -l)" -ge 4 ]' ||
    e2e_fail "the relaunched note shows $(checklist_rows | wc -l) rows"
[ "$(checklist_json)" = "$expected" ] || e2e_fail "after the relaunch: $(checklist_json)"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the relaunch"
echo "PASS"
