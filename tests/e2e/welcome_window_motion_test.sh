#!/usr/bin/env bash
# The welcome window under openbox alone, with no compositing manager, on a blue desktop: once
# the intro has shown the Continue button, Return slides to the feature page while the card
# grows from the first page's height to the second's. Looks at the screen taken through the switch
# catch the card part way, and in each of them the window keeps to its card: above and below it
# the desktop shows, never black.
E2E_FIRST_LAUNCH=1
source "$(dirname "$0")/lib/mirvo-e2e.sh"
E2E_XVFB_FRAMEBUFFER=1 e2e_setup "$1"
e2e_start_window_manager
command -v xsetroot >/dev/null || e2e_fail "xsetroot is not installed (scripts/install-deps.sh)"
desktop='#3a6ea5'
xsetroot -solid "$desktop"
shots=$E2E_ROOT/shots
mkdir -p "$shots"

# card SHOT: "TOP BOTTOM CLEAN" of the card in the window's column 100 (the rows that are not
# desktop), CLEAN 1 when every other row of the window shows the desktop.
# switch TOP: presses Return and reads the framebuffer again and again, as fast as it can, until
# the card rests at TOP (or E2E_TIMEOUT passes); prints the same line for each look it took.
card_looks()
{
    python3 - "$x" "$y" "$h" "$desktop" "$E2E_TIMEOUT" "$@" <<'PY'
import subprocess, sys, time
from xwd import Screenshot
x, y, h, desktop_hex, timeout, mode, target = sys.argv[1:8]
x, y, h, timeout = int(x), int(y), int(h), float(timeout)
desktop = tuple(int(desktop_hex[i:i + 2], 16) for i in (1, 3, 5))
def look(path):
    shot = Screenshot(path)
    rows = [j for j in range(y, y + h) if shot.rgb(x + 100, j) != desktop]
    if not rows:
        return (-1, -1, 0)
    outside = [j for j in range(y, y + h, 3) if j < rows[0] or j > rows[-1]]
    clean = all(shot.rgb(i, j) == desktop for j in outside for i in range(x, x + 720, 11))
    return (rows[0] - y, rows[-1] - y, int(clean))
if mode == 'shot':
    print(*look(target))
    sys.exit()
subprocess.run(['xdotool', 'key', '--clearmodifiers', 'Return'], check=True)
deadline = time.monotonic() + timeout
while time.monotonic() < deadline:
    seen = look(sys.argv[8])
    print(*seen, flush=True)
    if abs(seen[0] - int(target)) <= 1:
        break
PY
}
card() { card_looks shot "$1"; }

e2e_start_mirvo
e2e_wait_for_log "welcome window on screen"
welcome=$(e2e_windows_named "^Welcome to Mirvo$" | head -1)
[ -n "$welcome" ] || e2e_fail "no window titled Welcome to Mirvo"
read -r x y _w h <<<"$(e2e_window_geometry "$welcome")"
[ "$h" -eq 864 ] || e2e_fail "the welcome window is $h high, not 864"
e2e_activate "$welcome"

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
    looks=$(card_looks switch "$to" "$E2E_ROOT/Xvfb_screen0")
    while read -r top bottom clean; do
        [ "$clean" = 1 ] || e2e_fail "a look at the switch shows more than the card: $top $bottom"
        low=$((from < to ? from : to)) high=$((from > to ? from : to))
        if [ "$top" -gt $((low + 2)) ] && [ "$top" -lt $((high - 2)) ]; then
            caught="${caught:+$caught }$top-$bottom"
        fi
    done <<<"$looks"
    read -r top _ <<<"$(tail -n 1 <<<"$looks")"
    [ $((top - to)) -ge -1 ] && [ $((top - to)) -le 1 ] ||
        e2e_fail "the card did not come to rest at row $to: $(tail -n 1 <<<"$looks")"
    [ -z "$caught" ] || break
    from=$to
done
[ -n "$caught" ] || e2e_fail "no look at the screen caught the card part way"
echo "card part way in $(wc -w <<<"$caught") looks (rows top-bottom): $caught"
e2e_stop_mirvo TERM
echo "PASS"
