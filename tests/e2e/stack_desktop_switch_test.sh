#!/usr/bin/env bash
# Three open notes stacked through the resize corner's "Stack Open Notes". Switching to another
# desktop and back leaves the pile whole: every window at its frame and in its order as before.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
desktops=$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $NF}')
[ "${desktops:-0}" -ge 2 ] 2>/dev/null || e2e_skip "the window manager keeps fewer than two desktops"

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [
    {id: "2B3C4D5E-0000-4000-8000-000000000001", text: "one", color: "yellow",
     frame: [[200, 150], [300, 300]], isOpen: true, lastViewedAt: 700000002},
    {id: "2B3C4D5E-0000-4000-8000-000000000002", text: "two", color: "blue",
     frame: [[600, 400], [300, 300]], isOpen: true, lastViewedAt: 700000003},
    {id: "2B3C4D5E-0000-4000-8000-000000000003", text: "three", color: "green",
     frame: [[1000, 250], [300, 300]], isOpen: true, lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 3 open"
e2e_wait_for_note_windows 3 || e2e_fail "the three notes did not open"
one=$(e2e_note_window_titled one)
two=$(e2e_note_window_titled two)
three=$(e2e_note_window_titled three)
[ -n "$one" ] && [ -n "$two" ] && [ -n "$three" ] || e2e_fail "no windows titled one, two and three"
for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done

# Each note's geometry, then the notes in the root's stacking order, from the top.
pile() {
    local w frame line
    for w in "$one" "$two" "$three"; do echo -n "$(e2e_window_geometry "$w"); "; done
    echo -n "from the top:"
    for line in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        for w in "$one" "$two" "$three"; do
            frame=$(e2e_frame_of "$w") && [ "$frame" = "$(printf '%d' "$line")" ] && echo -n " $w"
        done
    done
}
# All three share the left edge of a pile.
piled() {
    local x
    x=$(for w in "$one" "$two" "$three"; do e2e_window_geometry "$w" | cut -d' ' -f1; done | sort -u)
    [ "$(echo "$x" | wc -l)" -eq 1 ]
}

read -r _ _ width height <<<"$(e2e_window_geometry "$one")"
e2e_open_popup xdotool mousemove --window "$one" $((width - 8)) $((height - 8)) click 3
e2e_click_menu_row "$E2E_POPUP" "Stack Open Notes"
e2e_wait_for piled || e2e_fail "not piled: $(pile)"
for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
before=$(pile)

shown() { [ "$(xdotool search --onlyvisible --name '^Mirvo note: ' 2>/dev/null | wc -l)" -eq "$1" ]; }
xdotool set_desktop 1
e2e_wait_for 'shown 0' || e2e_fail "the notes stayed on the desktop left: $(pile)"
xdotool set_desktop 0
e2e_wait_for 'shown 3' || e2e_fail "the notes did not come back"
for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
e2e_wait_for '[ "$(pile)" = "$before" ]' || e2e_fail "before: $before; after: $(pile)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
