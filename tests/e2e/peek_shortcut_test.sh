#!/usr/bin/env bash
# The peek shortcut under openbox. A faint note (opacity 0.3) lies under another program's
# window, clicked last: Alt+` brings the note in front of it; pressed again the note
# leaves the screen within half a second; a third press brings it back. The opacity the peek
# raised goes back to the note before the program ends on SIGTERM.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclock >/dev/null || e2e_fail "xclock is not installed (scripts/install-deps.sh)"
e2e_start_window_manager

id=7D3B1C5A-2E4F-4A6B-8C9D-0E1F2A3B4C5D
mkdir -p "$(e2e_data_folder)"
# In the design's space, y up: the note's top edge stands 100 points below the screen's top.
jq -n --arg id "$id" '{formatVersion: 3, notes: [
        {id: $id, text: "faint", color: "yellow", frame: [[300, 400], [320, 300]],
         opacity: 0.3, isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
E2E_LAST_GEOMETRY=""
e2e_wait_for "e2e_window_geometry_repeats $note" || e2e_fail "the note did not come to rest"
read -r note_x note_y note_w note_h <<<"$(e2e_window_geometry "$note")"

# Another program's window over the middle of the note, clicked as the user would: it comes in
# front. Its hints refuse the keyboard, so the window manager leaves the keyboard with the note:
# it is given to the clock directly.
xclock -geometry "200x200+$((note_x + note_w / 2 - 100))+$((note_y + note_h / 2 - 100))" \
    >/dev/null 2>&1 &
e2e_wait_for 'xdotool search --onlyvisible --class xclock' || e2e_fail "xclock did not show"
clock=$(xdotool search --onlyvisible --class xclock | head -n 1)

# The window manager's stacking, bottom to top: whether the first window is above the second.
above() {
    local order first_at second_at
    order=$(e2e_stacking_order)
    first_at=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
    second_at=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
    [ -n "$first_at" ] && [ -n "$second_at" ] && [ "$first_at" -gt "$second_at" ]
}
mapped() { xwininfo -id "$note" | grep -q "IsViewable"; }
unmapped() { ! mapped; }
# The program's last word on being in front, "became" or "resigned": it may have left the front
# before the click already, so its state is waited for, not a new line.
front_state() { e2e_launch_log | grep -oE "application (became|resigned) active" | tail -n 1 | cut -d' ' -f2; }
xdotool mousemove --window "$clock" 100 100 click 1
e2e_give_keyboard "$clock"
# The program learns that it is no longer in front a moment after the keyboard left it.
e2e_wait_for '[ "$(front_state)" = resigned ]' || e2e_fail "the program did not leave the front"
e2e_wait_for "above $clock $note" ||
    e2e_fail "xclock ($clock) did not come in front of the note ($note): $(e2e_stacking_order | paste -sd' ')"

# The shortcut drops a press that follows the last one within 0.27 s.
last_press=0
press_peek() {
    local ready=$((last_press + 400000))
    until [ "$(e2e_now_us)" -ge "$ready" ]; do sleep 0.02; done
    last_press=$(e2e_now_us)
    e2e_press alt+grave
}

press_peek
e2e_wait_for "mapped && above $note $clock" ||
    e2e_fail "the note did not come in front: $(e2e_stacking_order | paste -sd' ')"

press_peek
deadline=$((last_press + 500000))
until unmapped; do
    [ "$(e2e_now_us)" -lt "$deadline" ] || e2e_fail "the note was still mapped 0.5 s after the second press"
    sleep 0.01
done

press_peek
e2e_wait_for "mapped && above $note $clock" || e2e_fail "the third press did not bring the note back"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
opacity=$(jq -r --arg id "$id" '.notes[] | select(.id == $id) | .opacity' "$(e2e_notes_file)")
[ "$opacity" = "0.3" ] || e2e_fail "notes.json holds opacity $opacity, not 0.3"
echo "PASS"
