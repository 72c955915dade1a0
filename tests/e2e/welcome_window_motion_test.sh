#!/usr/bin/env bash
# The welcome window under openbox alone, with no compositing manager, on a blue desktop: once
# the intro has shown the Continue button, Return slides to the feature page while the card
# grows from the first page's height to the second's. Screenshots taken through the switch catch
# the card part way, and in each of them the window keeps to its card: above and below it the
# desktop shows, never black. The screenshots stay in E2E_SHOTS when it is set (a folder).
E2E_FIRST_LAUNCH=1
source "$(dirname "$0")/lib/mirvo-e2e.sh"
E2E_XVFB_FRAMEBUFFER=1 e2e_setup "$1"
e2e_start_window_manager
command -v xsetroot >/dev/null || e2e_fail "xsetroot is not installed (scripts/install-deps.sh)"
desktop='#3a6ea5'
xsetroot -solid "$desktop"
shots=${E2E_SHOTS:-$E2E_ROOT/shots}
mkdir -p "$shots"

# card SHOT...: for each screenshot "TOP BOTTOM CLEAN" of the card in the window's column 100
# (the rows that are not desktop), CLEAN 1 when every other row of the window shows the desktop.
card()
{
    python3 - "$x" "$y" "$h" "$desktop" "$@" <<'PY'
import sys
from xwd import Screenshot
x, y, h, desktop_hex = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
desktop = tuple(int(desktop_hex[i:i + 2], 16) for i in (1, 3, 5))
for path in sys.argv[5:]:
    shot = Screenshot(path)
    rows = [j for j in range(y, y + h) if shot.rgb(x + 100, j) != desktop]
    if not rows:
        print(-1, -1, 0)
        continue
    top, bottom = rows[0] - y, rows[-1] - y
    outside = [j for j in range(y, y + h) if j < rows[0] or j > rows[-1]]
    clean = all(shot.rgb(i, j) == desktop for j in outside for i in range(x, x + 720, 7))
    print(top, bottom, int(clean))
PY
}

e2e_start_mirvo
e2e_wait_for_log "welcome window on screen"
welcome=$(e2e_windows_named "^Welcome to Mirvo$" | head -1)
[ -n "$welcome" ] || e2e_fail "no window titled Welcome to Mirvo"
read -r x y _w h <<<"$(e2e_window_geometry "$welcome")"
[ "$h" -eq 864 ] || e2e_fail "the welcome window is $h high, not 864"
xdotool windowactivate --sync "$welcome" 2>/dev/null || true
e2e_wait_for '[ "$(xdotool getactivewindow 2>/dev/null)" = "$welcome" ]' ||
    e2e_fail "the welcome window did not take the keyboard"

# The first page's card is 586 high less its 28-point margins: rows 167 to 696 of the window.
e2e_wait_for 'e2e_screen_shot "$shots/first.xwd" && [ "$(card "$shots/first.xwd")" = "167 696 1" ]' ||
    e2e_fail "the first page's card is not alone in its window: $(card "$shots/first.xwd")"
e2e_wait_for 'e2e_color_box "$welcome" 232 220 122 3 >/dev/null && [ -n "$(e2e_color_box "$welcome" 232 220 122 3)" ]' ||
    e2e_fail "the intro did not show the Continue button"

# A slide lasts 0.22 s and a starved machine may miss it: the next switch, to the close-button
# page, shrinks the card again and gives a second chance. TOP: where each page's card starts.
caught=""
from=167
for to in 28 135; do
    e2e_press Return
    for shot in $(seq -w 1 40); do
        e2e_screen_shot "$shots/slide-$to-$shot.xwd"
    done
    while read -r top bottom clean; do
        [ "$clean" = 1 ] || e2e_fail "a screenshot of the switch shows more than the card: $top $bottom"
        low=$((from < to ? from : to)) high=$((from > to ? from : to))
        if [ "$top" -gt $((low + 2)) ] && [ "$top" -lt $((high - 2)) ]; then
            caught="$top $bottom"
        fi
    done < <(card "$shots"/slide-"$to"-*.xwd)
    e2e_wait_for 'e2e_screen_shot "$shots/rest.xwd" && read -r top _ clean <<<"$(card "$shots/rest.xwd")" && [ $((top - to)) -ge -1 ] && [ $((top - to)) -le 1 ] && [ "$clean" = 1 ]' ||
        e2e_fail "the card did not come to rest alone in its window: $(card "$shots/rest.xwd")"
    [ -z "$caught" ] || break
    from=$to
done
[ -n "$caught" ] || e2e_fail "no screenshot caught the card part way"
echo "card part way: rows $caught"
e2e_stop_mirvo TERM
echo "PASS"
