#!/usr/bin/env bash
# Under openbox alone, with no compositing manager, on a blue desktop. Three open notes stacked
# with Ctrl+Alt+S: the title bands of the two buried notes show those notes (green and blue) and
# are no flat slab, though the all but clear strips over them would show black there; compressed,
# the strip over the stack shows no black either, not even above it. The Full Picture opened
# with Alt+F shows the desktop under its cards, not a flat grey slab, and dragged flush left it
# shows the part it then stands on. The screenshots stay in E2E_SHOTS when it is set (a folder).
source "$(dirname "$0")/lib/mirvo-e2e.sh"
E2E_XVFB_FRAMEBUFFER=1 e2e_setup "$1"
e2e_start_window_manager
command -v xsetroot >/dev/null || e2e_fail "xsetroot is not installed (scripts/install-deps.sh)"
desktop='#3a6ea5'
xsetroot -solid "$desktop"

shots=${E2E_SHOTS:-$E2E_ROOT}
mkdir -p "$shots"
# shot NAME: a screenshot of the whole display, as shown.
shot() { e2e_screen_shot "$shots/$1.xwd"; }

# looks NAME X Y W H CHECK: the part of the screenshot's area on the display, checked in Python
# against "flat" (the share of its most common colour), "black" (the share of near-black
# pixels), "mean" (its mean colour r, g, b) and "desktop" (the share of the desktop's colour).
looks()
{
    python3 - "$shots/$1.xwd" "$2" "$3" "$4" "$5" "$desktop" "$6" <<'PY'
import sys
from collections import Counter
from xwd import Screenshot
path, x, y, w, h, desktop_hex, check = sys.argv[1:]
shot = Screenshot(path)
x, y, w, h = int(x), int(y), int(w), int(h)
xs = range(max(x, 0), min(x + w, shot.width))
ys = range(max(y, 0), min(y + h, shot.height))
colours = Counter(shot.rgb(i, j) for j in ys for i in xs)
count = sum(colours.values())
if count < 1000:
    sys.exit('only %d pixels in the area' % count)
flat = colours.most_common(1)[0][1] / count
black = sum(n for c, n in colours.items() if max(c) < 24) / count
mean = [sum(c[k] * n for c, n in colours.items()) / count for k in range(3)]
desktop = colours[tuple(int(desktop_hex[i:i + 2], 16) for i in (1, 3, 5))] / count
if not eval(check):
    sys.exit('flat %.2f, black %.2f, mean %s, desktop %.2f'
             % (flat, black, [round(v) for v in mean], desktop))
PY
}

# rgb_at NAME X Y: "r g b" of a pixel of the screenshot.
rgb_at()
{
    python3 - "$shots/$1.xwd" "$2" "$3" <<'PY'
import sys
from xwd import Screenshot
print(*Screenshot(sys.argv[1]).rgb(int(sys.argv[2]), int(sys.argv[3])))
PY
}

id_one=6F1D2A3B-0000-4000-8000-000000000041
id_two=6F1D2A3B-0000-4000-8000-000000000042
id_three=6F1D2A3B-0000-4000-8000-000000000043
e2e_open_three_notes "$id_one" "$id_two" "$id_three"
windows=("$one" "$two" "$three")
geometries() {
    local w
    for w in "${windows[@]}"; do echo -n "$(e2e_window_geometry "$w"); "; done
}

e2e_give_keyboard "$one"
e2e_press ctrl+alt+s
lefts() { local w; for w in "${windows[@]}"; do e2e_window_geometry "$w" | cut -d' ' -f1; done; }
same_left() { [ "$(lefts | sort -u | wc -l)" -eq 1 ]; }
e2e_wait_for same_left || e2e_fail "not stacked: $(geometries)"
for w in "${windows[@]}"; do e2e_wait_for_window_at_rest "$w"; done
# Away from the pile: no buried note rises under the pointer.
xdotool mousemove 1400 40

# Each buried note's band: from its top to the top of the note next in front of it.
top_of() { e2e_window_geometry "$1" | cut -d' ' -f2; }
read -r left _ width _ <<<"$(e2e_window_geometry "$one")"
front_top=$(top_of "$one")
two_top=$(top_of "$two")
three_top=$(top_of "$three")
[ "$three_top" -lt "$two_top" ] && [ "$two_top" -lt "$front_top" ] ||
    e2e_fail "the buried bands are not three, then two, above one: $(geometries)"
# A band's look, its rounded top corners left out.
band() { looks stack "$((left + 24))" "$1" "$((width - 48))" "$(($2 - $1))" "$3"; }
# Showing the note under it: not flat, hardly black, in the note's colour.
stack_shown() {
    shot stack &&
        band "$three_top" "$two_top" \
            'flat < 0.8 and black < 0.05 and mean[1] > mean[0] + 10 and mean[1] > mean[2]' &&
        band "$two_top" "$front_top" 'flat < 0.8 and black < 0.05 and mean[2] > mean[0] + 20'
}
e2e_wait_for stack_shown || {
    band "$three_top" "$two_top" 'False' || true
    band "$two_top" "$front_top" 'False' || true
    e2e_fail "the buried bands do not show their notes (above)"
}

# A double click on a buried band, between its close button and its title, compresses the
# stack; the strip over it then reaches 7 points above the deepest note, where nothing of the
# stack lies to be shown.
xdotool mousemove "$((left + 80))" "$(((three_top + two_top) / 2))" click --repeat 2 --delay 80 1
compressed() { [ "$(top_of "$one")" -lt "$front_top" ]; }
e2e_wait_for compressed || e2e_fail "the double click did not compress the stack: $(geometries)"
for w in "${windows[@]}"; do e2e_wait_for_window_at_rest "$w"; done
xdotool mousemove 1400 40
front_top=$(top_of "$one")
three_top=$(top_of "$three")
compressed_shown() {
    shot compressed &&
        looks compressed "$((left + 24))" "$((three_top - 7))" "$((width - 48))" \
            "$((front_top - three_top + 7))" 'black < 0.05'
}
e2e_wait_for compressed_shown || {
    looks compressed "$((left + 24))" "$((three_top - 7))" "$((width - 48))" \
        "$((front_top - three_top + 7))" 'False' || true
    e2e_fail "the compressed stack's strip shows black (above): $(geometries)"
}

e2e_give_keyboard "$one"
e2e_toggle_full_picture alt+f
overview=$(e2e_wait_for_window '^Mirvo Full Picture$')
e2e_wait_for_window_at_rest "$overview"
read -r px py pw ph <<<"$(e2e_window_geometry "$overview")"
# The desktop shows around the cards and the bar.
overview_shown() {
    shot full-picture && looks full-picture "$px" "$py" "$pw" "$ph" 'flat < 0.8 and desktop > 0.1'
}
e2e_wait_for overview_shown || {
    looks full-picture "$px" "$py" "$pw" "$ph" 'False' || true
    e2e_fail "the Full Picture ($px, $py, $pw x $ph) does not show the desktop under it (above)"
}

# A point of the front note's body, left of the cards once the overview stands flush left.
read -r _ _ _ front_height <<<"$(e2e_window_geometry "$one")"
body_x=$((left + width / 2))
body_y=$((front_top + front_height - 30))
front_body=$(rgb_at compressed "$body_x" "$body_y")
xdotool mousemove $((px + 24)) $((py + 24)) mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove $((px + 24 - 30 * step)) $((py + 24))
    sleep 0.05
done
xdotool mouseup 1
e2e_wait_for '[ "$(e2e_window_geometry "$overview" | cut -d" " -f1)" -eq 0 ]' ||
    e2e_fail "the dragged Full Picture did not snap flush left: $(e2e_window_geometry "$overview")"
e2e_wait_for_window_at_rest "$overview"
read -r px py pw ph <<<"$(e2e_window_geometry "$overview")"
[ "$py" -le "$body_y" ] ||
    e2e_fail "the Full Picture ($px, $py, $pw x $ph) does not reach the front note's body"
dragged_shown() {
    shot full-picture-dragged &&
        [ "$(rgb_at full-picture-dragged "$body_x" "$body_y")" = "$front_body" ] &&
        looks full-picture-dragged "$px" "$py" "$pw" "$ph" 'flat < 0.8 and desktop > 0.1'
}
e2e_wait_for dragged_shown ||
    e2e_fail "dragged to $px, $py, the Full Picture shows" \
             "$(rgb_at full-picture-dragged "$body_x" "$body_y") at $body_x, $body_y," \
             "not the front note's $front_body"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
