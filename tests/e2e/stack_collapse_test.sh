#!/usr/bin/env bash
# Two open notes stacked with the global shortcut fold into the stack's bubble with Ctrl+M in
# the front note: both windows unmap and the bubble shows in the Desktop Spring (shown, without
# the hover reveal). A click on the bubble brings both back at the frames they had. At quit
# stacks.json holds the stack, not collapsed.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
neutral_spot() { xdotool mousemove 720 450; }
neutral_spot

# The fan bubble would head the Spring's column; the column here is the stack's alone. With no
# auto-hide limit an unfolded Spring stays open while the pointer is away from it.
jq -n '{hasShownWelcomeNote: true, alwaysShowFanBubble: false, springEnabled: true,
        springShowOnMouseover: false, springAutoHideSeconds: 0}' >"$(e2e_data_folder)/preferences.json"
one=3D4E5F60-0000-4000-8000-000000000001
two=3D4E5F60-0000-4000-8000-000000000002
jq -n --arg one "$one" --arg two "$two" '{formatVersion: 3, notes: [
    {id: $one, text: "one", color: "yellow", frame: [[300, 200], [300, 300]], isOpen: true,
     lastViewedAt: 700000002},
    {id: $two, text: "two", color: "blue", frame: [[700, 250], [300, 300]], isOpen: true,
     lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
e2e_wait_for_note_windows 2 || e2e_fail "the two notes did not open"
window_one=$(e2e_note_window_titled one)
window_two=$(e2e_note_window_titled two)
[ -n "$window_one" ] && [ -n "$window_two" ] || e2e_fail "no windows titled one and two"
for window in "$window_one" "$window_two"; do e2e_wait_for_window_at_rest "$window"; done

# Both at x 28, "one" (viewed last) lowest, at the front.
piled() {
    local x_one y_one x_two y_two _
    read -r x_one y_one _ <<<"$(e2e_window_geometry "$window_one")"
    read -r x_two y_two _ <<<"$(e2e_window_geometry "$window_two")"
    [ "$x_one" -eq 28 ] && [ "$x_two" -eq 28 ] && [ "$y_one" -gt "$y_two" ]
}
geometries() { echo "one $(e2e_window_geometry "$window_one"), two $(e2e_window_geometry "$window_two")"; }
e2e_press ctrl+alt+s
e2e_wait_for piled || e2e_fail "not piled: $(geometries)"
for window in "$window_one" "$window_two"; do e2e_wait_for_window_at_rest "$window"; done
piled_at=$(geometries)

stack_bubbles() { e2e_windows_named '^Mirvo stack bubble$'; }
anchors() { e2e_windows_named '^Mirvo Spring$'; }
e2e_focus_note_text "$window_one"
e2e_press ctrl+m
e2e_wait_for '! e2e_window_shown "$window_one" && ! e2e_window_shown "$window_two"' ||
    e2e_fail "Ctrl+M left a member shown: $(geometries)"
# A Spring formed for the bubble starts folded into its anchor: a click on the anchor opens
# its column.
bubble=""
e2e_wait_for 'bubble=$(stack_bubbles | head -n 1); [ -n "$bubble" ] || [ -n "$(anchors)" ]' ||
    e2e_fail "neither the stack's bubble nor a Spring shows"
if [ -z "$bubble" ]; then
    anchor=$(anchors | head -n 1)
    e2e_wait_for_window_at_rest "$anchor"
    # The click toggles the column: one that opened meanwhile, before its bubble showed, folds,
    # and the next click opens it again. A click that lands while the anchor is still taking
    # its place can go unheard: the column is clicked until it has opened.
    spring_toggled() {
        [ "$(e2e_launch_log_count 'Announced: Spring expanded')" -gt "$1" ] ||
            [ "$(e2e_launch_log_count 'Announced: Spring collapsed')" -gt "$2" ]
    }
    opened=$(e2e_launch_log_count "Announced: Spring expanded")
    for attempt in 1 2 3 4; do
        [ "$(e2e_launch_log_count 'Announced: Spring expanded')" -gt "$opened" ] && break
        E2E_LAST_GEOMETRY=""
        e2e_wait_for "e2e_window_geometry_repeats $anchor" || e2e_fail "the anchor kept moving"
        folded=$(e2e_launch_log_count "Announced: Spring collapsed")
        xdotool mousemove --window "$anchor" 33 33 click 1
        e2e_wait_for "spring_toggled $opened $folded" || true
    done
    [ "$(e2e_launch_log_count 'Announced: Spring expanded')" -gt "$opened" ] ||
        e2e_fail "clicks on the anchor did not open the Spring's column"
    e2e_wait_for 'bubble=$(stack_bubbles | head -n 1); [ -n "$bubble" ]' ||
        e2e_fail "the Spring's column shows no stack bubble"
    neutral_spot
fi
e2e_wait_for_window_at_rest "$bubble"
if e2e_window_shown "$window_one" || e2e_window_shown "$window_two"; then
    e2e_fail "a member came back before the bubble was clicked"
fi

expanded=$(e2e_launch_log_count "Announced: Stack expanded")
xdotool mousemove --window "$bubble" 33 33 click 1
e2e_wait_for_log_after "$expanded" "Announced: Stack expanded"
e2e_wait_for 'e2e_window_shown "$window_one" && e2e_window_shown "$window_two"' ||
    e2e_fail "the click on the bubble did not bring both members back"
for window in "$window_one" "$window_two"; do e2e_wait_for_window_at_rest "$window"; done
[ "$(geometries)" = "$piled_at" ] || e2e_fail "back at $(geometries), not at $piled_at"
neutral_spot

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
holds_expanded_stack() {
    jq -e --arg one "$one" --arg two "$two" \
        '[.stacks[] | select((.orderedNoteIDs | map(ascii_upcase)) == [$one, $two])
                    | select((.isCollapsed // false) == false)] | length == 1' "$(e2e_stacks_file)"
}
holds_expanded_stack >/dev/null || e2e_fail "stacks.json: $(e2e_stacks)"
echo "PASS"
