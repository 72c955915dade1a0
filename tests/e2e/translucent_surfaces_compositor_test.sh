#!/usr/bin/env bash
# Under openbox with xcompmgr compositing, on a blue desktop: the same walk over the surfaces
# as translucent_surfaces_test.sh, where each surface's clear parts show what lies behind
# blended, darker at most (a shadow), never black nor a grey slab. Then, the jot bar open,
# the compositor stopped and started again while the program runs: the bar's tint, the desktop
# showing through it, goes with the compositor and comes back with it, and without one the
# server cuts the bar's window to its shape. The screenshots stay in E2E_SHOTS when it is set (a folder).
source "$(dirname "$0")/lib/mirvo-e2e.sh"
source "$(dirname "$0")/lib/translucent-surfaces.sh"
ts_setup "$1"
command -v xcompmgr >/dev/null || e2e_fail "xcompmgr is not installed (scripts/install-deps.sh)"
compositor=""
trap '[ -z "$compositor" ] || kill "$compositor" 2>/dev/null || true; e2e_cleanup' EXIT
# xcompmgr -n: alpha blending, no shadows of its own. It owns the compositing-manager
# selection through a window of its name.
start_compositor()
{
    xcompmgr -n >>"$E2E_ROOT/xcompmgr.log" 2>&1 &
    compositor=$!
    e2e_wait_for 'xdotool search --name "^xcompmgr$" >/dev/null' ||
        e2e_fail "xcompmgr did not start: $(cat "$E2E_ROOT/xcompmgr.log")"
}
stop_compositor()
{
    kill "$compositor"
    wait "$compositor" 2>/dev/null || true
    compositor=""
}
# The bare desktop, as it shows without a compositor (xcompmgr paints a root that names no
# picture of its own grey).
ts_shot bare
start_compositor
ts_walk blended

# mean_rgb SHOT X Y W H: the mean colour of the area, "r g b", whole numbers.
mean_rgb()
{
    python3 - "$TS_SHOTS/$1.xwd" "${@:2}" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
x, y, w, h = (int(v) for v in sys.argv[2:6])
pixels = [shot.rgb(i, j) for j in range(y, y + h) for i in range(x, x + w)]
print(*(round(sum(p[k] for p in pixels) / len(pixels)) for k in range(3)))
PY
}
# Whether the server cuts the window to a shape.
shaped() { ! xwininfo -shape -id "$1" | grep -q "No window shape defined"; }
# The bar's face under its top edge, left of its buttons, where nothing is written.
bar_face() { local x y _; read -r x y _ _ <<<"$(e2e_window_geometry "$bar")"; mean_rgb "$1" $((x + 240)) $((y + 40)) 120 4; }

e2e_give_keyboard "$(e2e_note_window_titled Plans)"
ts_shot switch
e2e_press ctrl+j
bar=$(e2e_wait_for_window '^Mirvo Jot Bar$') || e2e_fail "Ctrl+J opened no jot bar"
ts_expect_clear "the jot bar with a compositor" switch "$bar" blended band=30
blended=$(bar_face switch-shown)
shaped "$bar" && e2e_fail "the bar's window is cut to a shape though a compositor blends it"

went=$(e2e_launch_log_count "no compositor blends the windows from now on")
stop_compositor
e2e_wait_for_log_after "$went" "no compositor blends the windows from now on"
ts_expect_clear "the jot bar once the compositor went" bare "$bar" cut band=30 \
    rect=36,36,4,4 rect=603,36,4,4
cut=$(bar_face bare-shown)
shaped "$bar" || e2e_fail "the bar's window is whole without a compositor"
[ "$cut" != "$blended" ] || e2e_fail "the bar's face is $cut with and without a compositor"

came=$(e2e_launch_log_count "a compositor blends the windows from now on")
start_compositor
e2e_wait_for_log_after "$came" "a compositor blends the windows from now on"
ts_expect_clear "the jot bar once the compositor came back" switch "$bar" blended band=30
again=$(bar_face switch-shown)
e2e_wait_for '! shaped "$bar"' || e2e_fail "the bar's window stayed cut with the compositor back"
[ "$again" = "$blended" ] ||
    e2e_fail "the bar's face is $again with the compositor back, $blended before it went"
e2e_press Escape

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS: the bar's face is $blended blended, $cut without a compositor"
