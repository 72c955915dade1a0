#!/usr/bin/env bash
# Under openbox, three open notes stacked with "Stack Open Notes". Resting the pointer on the
# exposed title band of a buried note lifts that note by at least 6 px and brings the stack's
# action rail up beside the pile. An xclock opened over the pile, with the pointer moved onto
# it over the front note, takes both back: the rail unmaps and the note returns to its place.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
command -v xclock >/dev/null || e2e_fail "xclock is not installed (scripts/install-deps.sh)"

id_one=1A2B3C4D-0000-4000-8000-000000000021
id_two=1A2B3C4D-0000-4000-8000-000000000022
id_three=1A2B3C4D-0000-4000-8000-000000000023
e2e_open_three_notes "$id_one" "$id_two" "$id_three"
windows=("$one" "$two" "$three")
geometries() { local w; for w in "${windows[@]}"; do echo -n "$(e2e_window_geometry "$w"); "; done; }

e2e_corner_menu_row "$one" "Stack Open Notes"
same_left() {
    [ "$(for w in "${windows[@]}"; do e2e_window_geometry "$w" | cut -d' ' -f1; done | sort -u | wc -l)" -eq 1 ]
}
e2e_wait_for same_left || e2e_fail "not stacked: $(geometries)"
for w in "${windows[@]}"; do e2e_wait_for_window_at_rest "$w"; done

# The buried note whose band shows just above the front note's top: the one standing lowest of
# those behind it.
top_of() { e2e_window_geometry "$1" | cut -d' ' -f2; }
front_top=$(top_of "$one")
buried=$two
[ "$(top_of "$three")" -gt "$(top_of "$two")" ] && buried=$three
buried_top=$(top_of "$buried")
[ "$buried_top" -lt "$front_top" ] || e2e_fail "no title band shows above the front note: $(geometries)"
read -r left _ width _ <<<"$(e2e_window_geometry "$buried")"

rail_shown() { [ -n "$(e2e_windows_named '^Mirvo stack rail$')" ]; }
rail_shown && e2e_fail "the rail shows before the pointer came to the pile"

# Slowly onto the band, then resting there.
band_y=$(((buried_top + front_top) / 2))
for x in $((left + width / 2 - 40)) $((left + width / 2 - 20)) $((left + width / 2)); do
    xdotool mousemove "$x" "$band_y"
    sleep 0.03
done
lifted() { [ "$(top_of "$buried")" -le $((buried_top - 6)) ]; }
e2e_wait_for lifted || e2e_fail "the buried note did not rise: $(geometries) (it stood at $buried_top)"
e2e_wait_for rail_shown || e2e_fail "no stack rail beside the pile"
rail=$(e2e_windows_named '^Mirvo stack rail$' | head -1)
read -r rail_left _ rail_width _ <<<"$(e2e_window_geometry "$rail")"
read -r pile_left _ pile_width _ <<<"$(e2e_window_geometry "$one")"
[ $((rail_left + rail_width)) -le $((pile_left + 8)) ] || [ "$rail_left" -ge $((pile_left + pile_width - 8)) ] ||
    e2e_fail "the rail at x $rail_left..$((rail_left + rail_width)) is not beside the pile $pile_left..$((pile_left + pile_width))"

# Another program's window over the pile, and the pointer on it.
read -r front_left front_y front_width front_height <<<"$(e2e_window_geometry "$one")"
xclock -geometry "$((front_width + 40))x$((front_y + front_height - buried_top + 60))+$((front_left - 20))+$((buried_top - 40))" &
clock_pid=$!
trap 'kill "$clock_pid" 2>/dev/null || true; e2e_cleanup' EXIT
# A search can meet a window that is going away; it is asked again until it answers.
e2e_wait_for 'clock=$(xdotool search --onlyvisible --pid "$clock_pid" 2>/dev/null | head -1); [ -n "$clock" ]' ||
    e2e_fail "xclock did not map"
xdotool windowraise "$clock"
# Above the notes; the stack's own chrome beside and over them may stay above it.
position_of() { e2e_stacking_order | grep -nx "$1" | cut -d: -f1; }
above_notes() {
    local w
    for w in "${windows[@]}"; do [ "$(position_of "$clock")" -gt "$(position_of "$w")" ] || return 1; done
}
named_order() { local id; for id in $(e2e_stacking_order); do echo -n "$id:$(xdotool getwindowname "$id" 2>/dev/null | tr ' ' _) "; done; }
e2e_wait_for above_notes || e2e_fail "xclock is not above the pile: $(named_order)"
started=$(e2e_now_us)
xdotool mousemove "$((left + width / 2 + 10))" "$band_y"
back() {
    [ "$(xwininfo -id "$rail" | awk '/Map State/ {print $NF}')" != IsViewable ] &&
        [ "$(top_of "$buried")" -eq "$buried_top" ]
}
e2e_wait_for back ||
    e2e_fail "the rail or the lift stayed under xclock: $(geometries), rail $(xwininfo -id "$rail" | awk '/Map State/ {print $NF}') at $(e2e_window_geometry "$rail"), pointer $(xdotool getmouselocation), windows $(named_order)"
echo "covered by xclock: rail gone and the note back after $((($(e2e_now_us) - started) / 1000)) ms"

kill "$clock_pid" 2>/dev/null || true
e2e_stop_mirvo TERM
echo "PASS"
