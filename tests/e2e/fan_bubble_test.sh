#!/usr/bin/env bash
# The Spring on and "Always Show Bubble" on, with no Spring formed: the fan bubble waits out of
# sight at its corner behind a pill at the screen's bottom-left edge. The pointer resting on the
# pill brings it out 10 px from the corner. Dragged 200 px right and 100 px up, preferences.json
# holds the dropped origin; after a quit and a relaunch it still does, and the pill still brings
# the bubble out.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
far_away() { xdotool mousemove 700 300; }
far_away

jq -n '{hasShownWelcomeNote: true, springEnabled: true, alwaysShowFanBubble: true,
        fanBubbleCorner: "bottomLeft"}' >"$(e2e_data_folder)/preferences.json"
preferences() { cat "$(e2e_data_folder)/preferences.json"; }
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
geometry() { e2e_window_geometry "$bubble"; }
# "x bottom" of the bubble's window: its left edge and its distance from the screen's bottom.
placed() { local x y _w h; read -r x y _w h <<<"$(geometry)"; echo "$x $((900 - y - h))"; }
holds_origin() { jq -e ".fanBubbleOriginX == $1 and .fanBubbleOriginY == $2" <(preferences); }

# Parked: the bubble's window is made but not shown, and a pill shows at the bottom-left edge.
wait_until_parked()
{
    bubble="" pill=""
    e2e_wait_for 'bubble=$(e2e_made_windows_named "^Mirvo fan bubble$" | head -n 1)
                  pill=$(e2e_windows_named "^Mirvo reveal pill$" | head -n 1)
                  [ -n "$bubble" ] && [ -n "$pill" ] && ! shown "$bubble"' ||
        e2e_fail "the bubble is not parked behind a pill (bubble '$bubble', pill '$pill')"
    e2e_wait_for_window_at_rest "$pill"
    local x y w h
    read -r x y w h <<<"$(e2e_window_geometry "$pill")"
    [ "$x" -le 16 ] && [ $((y + h)) -ge 820 ] && [ $((y + h)) -le 900 ] ||
        e2e_fail "the pill is at $x $y $w $h, not at the bottom-left edge"
}

# The pointer resting on the pill brings the bubble out at its corner (10 pt in from the
# display's visible bottom-left corner), its window 67 px square.
reveal_at_pill()
{
    local x y w h
    read -r x y w h <<<"$(e2e_window_geometry "$pill")"
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    e2e_wait_for 'shown "$bubble"' || e2e_fail "resting on the pill did not bring the bubble out"
    e2e_wait_for_window_at_rest "$bubble"
    read -r _ _ w h <<<"$(geometry)"
    [ "$w" -eq 67 ] && [ "$h" -eq 67 ] || e2e_fail "the bubble is $w x $h, not 67 x 67"
    [ "$(placed)" = "10 10" ] || e2e_fail "the bubble came out at $(geometry), not 10 px from the corner"
}

e2e_start_mirvo
wait_until_parked
jq -e 'has("fanBubbleOriginX") or has("fanBubbleOriginY") | not' <(preferences) >/dev/null ||
    e2e_fail "parking the bubble wrote an origin: $(preferences)"
reveal_at_pill

# Pressed on the disc (the lower 53 px of the window), moved in steps, released. In the design's
# coordinates (y up from the screen's bottom) the corner (10, 10) becomes (210, 110).
read -r x y _ <<<"$(geometry)"
press_x=$((x + 27)) press_y=$((y + 41))
xdotool mousemove "$press_x" "$press_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((press_x + 25 * step)) $((press_y - 25 * step / 2))
    sleep 0.05
done
xdotool mouseup 1
e2e_wait_for '[ "$(placed)" = "210 110" ]' || e2e_fail "the dropped bubble is at $(geometry)"
e2e_wait_for 'holds_origin 210 110' ||
    e2e_fail "preferences.json does not hold the dropped origin (210, 110): $(preferences)"

far_away
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
holds_origin 210 110 >/dev/null || e2e_fail "the quit lost the dropped origin: $(preferences)"

# The relaunch parks the bubble again at its corner; neither that nor the launch's placing of it
# writes an origin over the dropped one.
e2e_start_mirvo
wait_until_parked
e2e_wait_until_files_settle
holds_origin 210 110 >/dev/null || e2e_fail "the relaunch changed the dropped origin: $(preferences)"
reveal_at_pill

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
