#!/usr/bin/env bash
# A note seeded with a blue rectangle and a bordered emoji sticker: a click selects the
# rectangle, its rotation handle dragged a quarter turn clockwise snaps to π/2, a double click
# opens its label, "Hi" and Ctrl+Return store the label; notes.json then holds rotation π/2 and
# text "Hi", and the sticker is drawn with white border pixels around its glyph.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "5B1E2C3D-4F5A-4B6C-8D7E-9F0A1B2C3D4E", text: "",
        color: "yellow", frame: [[100, 100], [640, 420]], isOpen: true,
        floatingShapes: [
          {id: "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3", kind: "rectangle", x: 60, y: 110,
           width: 160, height: 80, filled: true, colorHex: "3366CC", rotation: 0, text: ""},
          {id: "1A2B3C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D", kind: "emoji", x: 380, y: 100,
           width: 140, height: 140, text: "😀", stickerBorderEnabled: true}]}]}' \
    >"$(e2e_notes_file)"
e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"

shot() { xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"; }
# Bounding box "minX minY maxX maxY" of the pixels close to a colour, or nothing.
colour_box()
{
    python3 - "$E2E_ROOT/shot.xwd" "$@" <<'PY'
import sys
from xwd import Screenshot
path, want, tolerance = sys.argv[1], tuple(int(sys.argv[2][i:i + 2], 16) for i in (0, 2, 4)), int(sys.argv[3])
x0, x1 = (int(sys.argv[4]), int(sys.argv[5])) if len(sys.argv) > 5 else (0, 1 << 30)
shot = Screenshot(path)
width, height = shot.width, shot.height
box = None
for y in range(height):
    for x in range(max(x0, 0), min(x1, width)):
        rgb = shot.rgb(x, y)
        if all(abs(a - b) <= tolerance for a, b in zip(rgb, want)):
            box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
if box:
    print(*box)
PY
}
rectangle_box() { shot && colour_box 3366CC 40; }
e2e_wait_for '[ -n "$(rectangle_box)" ]' || e2e_fail "the rectangle is not drawn"
read -r left top right bottom <<<"$(rectangle_box)"
cx=$(((left + right) / 2))
cy=$(((top + bottom) / 2))

e2e_select_floating_object "$note" "$cx" "$cy"
# The rotation handle sits 18 px above the middle of the top edge; turn it a quarter around
# the centre in small steps, ending exactly on the right angle.
radius=$((cy - top + 18))
xdotool mousemove --window "$note" "$cx" $((top - 18)) mousedown 1
for degrees in 10 20 30 40 50 60 70 80 86 90; do
    read -r px py <<<"$(python3 -c "import math; a = math.radians($degrees - 90); print(round($cx + $radius * math.cos(a)), round($cy + $radius * math.sin(a)))")"
    xdotool mousemove --window "$note" "$px" "$py"
    sleep 0.05
done
xdotool mouseup 1
rotation() { jq -r '.notes[0].floatingShapes[] | select(.kind == "rectangle") | .rotation' "$(e2e_notes_file)"; }
e2e_wait_for '[ "$(rotation)" = 1.5707963267948966 ]' || e2e_fail "stored rotation $(rotation)"

xdotool mousemove --window "$note" "$cx" "$cy" click --repeat 2 --delay 80 1
xdotool type --delay 60 "Hi"
e2e_press ctrl+Return
label() { jq -r '.notes[0].floatingShapes[] | select(.kind == "rectangle") | .text' "$(e2e_notes_file)"; }
e2e_wait_for '[ "$(label)" = Hi ]' || e2e_fail "stored label '$(label)'"
[ "$(rotation)" = 1.5707963267948966 ] || e2e_fail "the label edit changed the rotation: $(rotation)"

# White border pixels right of the rectangle, where the sticker lies.
shot
# The border is white drawn at the note text opacity over the paper.
white=$(colour_box FFFFFF 24 $((right + 40)) $((right + 400)))
[ -n "$white" ] || e2e_fail "no white sticker border drawn"
read -r wl wt wr wb <<<"$white"
[ $((wr - wl)) -ge 60 ] && [ $((wb - wt)) -ge 60 ] || e2e_fail "the white border is too small: $white"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS at the end"
[ "$(label)" = Hi ] && [ "$(rotation)" = 1.5707963267948966 ] || e2e_fail "not kept after quit"
echo "PASS"
