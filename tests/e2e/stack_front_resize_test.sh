#!/usr/bin/env bash
# Three open notes stacked with the resize corner's "Stack Open Notes". Dragging the front note's
# resize corner 60 px right and 40 px down resizes the whole pile as it goes: every member takes
# the front's new size and keeps its left and top edges. Once the resize ends the pile may spread
# out to the step its title bands ask for, evenly and never closer, the front keeping its place.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

id_one=1A2B3C4D-0000-4000-8000-000000000021
id_two=1A2B3C4D-0000-4000-8000-000000000022
id_three=1A2B3C4D-0000-4000-8000-000000000023
e2e_open_three_notes "$id_one" "$id_two" "$id_three"
windows=("$one" "$two" "$three")
at_rest() { local w; for w in "${windows[@]}"; do e2e_wait_for_window_at_rest "$w"; done; }
geometries() { local w; for w in "${windows[@]}"; do e2e_window_geometry "$w"; done; }

# The resize corner's menu on "one": it becomes the note viewed last, the front of the pile.
e2e_corner_menu_row "$one" "Stack Open Notes"
same_left() { [ "$(geometries | cut -d' ' -f1 | sort -u | wc -l)" -eq 1 ]; }
e2e_wait_for same_left || e2e_fail "not stacked: $(geometries | tr '\n' ';')"
at_rest
piled=$(geometries)

# The front stands lowest on screen.
read -r _ front_top width height <<<"$(e2e_window_geometry "$one")"
for window in "$two" "$three"; do
    [ "$(e2e_window_geometry "$window" | cut -d' ' -f2)" -lt "$front_top" ] ||
        e2e_fail "\"one\" is not the pile's front: $(geometries | tr '\n' ';')"
done

e2e_drag_by "$one" $((width - 12)) $((height - 12)) 60 40
# Every member takes the front's new size at its left edge. Their top edges are those of the drag
# until the pile settles, which on a busy machine can come before the script looks.
sized=$(awk -v w=$((width + 60)) -v h=$((height + 40)) '{print $1, w, h}' <<<"$piled")
e2e_wait_for '[ "$(geometries | cut -d" " -f1,3,4)" = "$sized" ]' ||
    e2e_fail "after the corner drag the pile is $(geometries | tr '\n' ';'), not sized $(tr '\n' ';' <<<"$sized")"
at_rest
# Front first: the same left edge and size, the front's top kept, even steps no closer than before.
spread_evenly() {
    awk -v w=$((width + 60)) -v h=$((height + 40)) -v top="$front_top" '
        NR == FNR { before[FNR] = $2; next }
        $1 != 28 || $3 != w || $4 != h { exit 1 }
        FNR == 1 && $2 != top { exit 1 }
        { now[FNR] = $2 }
        END {
            for (i = 2; i <= 3; i++) {
                step = now[i - 1] - now[i]
                if (step < before[i - 1] - before[i] - 1) exit 1
                if (i == 3 && (step - first > 1 || first - step > 1)) exit 1
                first = step
            }
        }' <(echo "$piled") <(geometries)
}
spread_evenly || e2e_fail "the pile did not settle evenly: $(geometries | tr '\n' ';'), before $(tr '\n' ';' <<<"$piled")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
