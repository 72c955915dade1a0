#!/usr/bin/env bash
# Under openbox with no compositor, on a blue desktop: the surfaces that float over the desktop
# shown one after another (lib/translucent-surfaces.sh), each screenshot before and while it
# shows. Where a surface's window paints nothing (its margin, the corners its shape rounds off,
# beside a callout's arrow) the screen shows what lay behind, not black and not a grey slab.
# The screenshots stay in E2E_SHOTS when it is set (a folder).
source "$(dirname "$0")/lib/mirvo-e2e.sh"
source "$(dirname "$0")/lib/translucent-surfaces.sh"
ts_setup "$1"
ts_walk cut
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
