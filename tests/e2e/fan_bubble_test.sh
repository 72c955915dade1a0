#!/usr/bin/env bash
# "Always Show Bubble" on: the fan bubble shows 9 px from the bottom-left corner of the screen.
# Dragged 200 px right and 100 px up, it stays where it was dropped; preferences.json holds the
# origin (209, 109), and after a quit and a relaunch the bubble comes back there.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
xdotool mousemove 700 300

jq -n '{hasShownWelcomeNote: true, alwaysShowFanBubble: true, fanBubbleCorner: "bottomLeft"}' \
    >"$(e2e_data_folder)/preferences.json"
preferences() { cat "$(e2e_data_folder)/preferences.json"; }
geometry() { e2e_window_geometry "$bubble"; }
# "x bottom" of the bubble's window: its left edge and its distance from the screen's bottom.
placed() { local x y _w h; read -r x y _w h <<<"$(geometry)"; echo "$x $((900 - y - h))"; }

e2e_start_mirvo
bubble=$(e2e_wait_for_window '^Mirvo fan bubble$')
e2e_wait_for_window_at_rest "$bubble"
read -r x y w h <<<"$(geometry)"
[ "$w" -eq 67 ] && [ "$h" -eq 67 ] || e2e_fail "the bubble is $w x $h, not 67 x 67"
[ "$(placed)" = "9 9" ] || e2e_fail "the bubble is at $(geometry), not 9 px from the bottom-left corner"
jq -e 'has("fanBubbleOriginX") or has("fanBubbleOriginY") | not' <(preferences) >/dev/null ||
    e2e_fail "the default place was written: $(preferences)"

# Pressed on the disc (the lower 53 px of the window), moved in steps, released.
press_x=$((x + 27)) press_y=$((y + 41))
xdotool mousemove "$press_x" "$press_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((press_x + 25 * step)) $((press_y - 25 * step / 2))
    sleep 0.05
done
xdotool mouseup 1
e2e_wait_for '[ "$(placed)" = "209 109" ]' || e2e_fail "the dropped bubble is at $(geometry)"
e2e_wait_for 'jq -e ".fanBubbleOriginX == 209 and .fanBubbleOriginY == 109" <(preferences)' ||
    e2e_fail "preferences.json does not hold the dropped origin: $(preferences)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
bubble=$(e2e_wait_for_window '^Mirvo fan bubble$')
e2e_wait_for_window_at_rest "$bubble"
[ "$(placed)" = "209 109" ] || e2e_fail "relaunched, the bubble is at $(geometry), not where it was dropped"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
