#!/usr/bin/env bash
# Three open notes stacked through the resize corner's "Stack Open Notes". Switching to another
# desktop and back leaves the pile whole: every window at its frame and in its order as before.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
# The window manager starts with the desktops its configuration names: ask for two.
xdotool set_num_desktops 2
two_desktops() { [ "$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $NF}')" -ge 2 ] 2>/dev/null; }
e2e_wait_for two_desktops || e2e_skip "the window manager keeps fewer than two desktops"

e2e_open_three_notes 2B3C4D5E-0000-4000-8000-000000000001 2B3C4D5E-0000-4000-8000-000000000002 \
    2B3C4D5E-0000-4000-8000-000000000003

# Each note's geometry, then the notes in the window manager's stacking order.
pile() {
    local w
    for w in "$one" "$two" "$three"; do echo -n "$(e2e_window_geometry "$w"); "; done
    echo -n "from the bottom:"
    e2e_stacking_order | grep -x -e "$one" -e "$two" -e "$three" | paste -sd' ' -
}
# All three share the left edge of a pile.
piled() {
    local x
    x=$(for w in "$one" "$two" "$three"; do e2e_window_geometry "$w" | cut -d' ' -f1; done | sort -u)
    [ "$(echo "$x" | wc -l)" -eq 1 ]
}

e2e_corner_menu_row "$one" "Stack Open Notes"
e2e_wait_for piled || e2e_fail "not piled: $(pile)"
for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
before=$(pile)

xdotool set_desktop 1
e2e_wait_for_note_windows 0 || e2e_fail "the notes stayed on the desktop left: $(pile)"
xdotool set_desktop 0
e2e_wait_for_note_windows 3 || e2e_fail "the notes did not come back"
for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
e2e_wait_for '[ "$(pile)" = "$before" ]' || e2e_fail "before: $before; after: $(pile)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
