#!/usr/bin/env bash
# Renders docs/three-notes.png: three notes in three colours, as the real program draws them on
# an X display (Xvfb). Needs xwd (x11-apps), jq and python3.
#   docs/make-screenshot.sh build/mirvo
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib/mirvo-e2e.sh"
e2e_setup "${1:?usage: docs/make-screenshot.sh path/to/mirvo}"

note()
{
    jq -n --arg id "$(cat /proc/sys/kernel/random/uuid | tr a-z A-Z)" --arg text "$1" \
        --arg color "$2" --argjson x "$3" --argjson y "$4" \
        '{id: $id, text: $text, color: $color, frame: [[$x, $y], [300, 330]], isOpen: true,
          opacity: 1, fontSize: 17}'
}
mkdir -p "$(e2e_data_folder)"
jq -n --argjson a "$(note $'Groceries\n\nOat milk\nLemons\nCoffee beans' yellow 60 330)" \
      --argjson b "$(note $'Call Ana about the\ntrip on Friday' blue 400 300)" \
      --argjson c "$(note $'Ideas\n\nA note per thought,\nright where you work.' pink 740 360)" \
      '{formatVersion: 3, notes: [$a, $b, $c]}' >"$(e2e_notes_file)"

e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 3 open"
e2e_wait_for_note_windows 3 || e2e_fail "the notes did not open"
xdotool mousemove 1400 880
# The windows paint on the next turns of the event loop; one settled frame is enough.
sleep 1
xwd -root -silent >"$E2E_ROOT/screen.xwd"
e2e_stop_mirvo TERM

python3 - "$E2E_ROOT/screen.xwd" "$here/three-notes.png" <<'PY'
import struct, sys, zlib
from collections import deque

data = open(sys.argv[1], 'rb').read()
header = struct.unpack('>25I', data[:100])
header_size, width, height = header[0], header[4], header[5]
bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
step = bits_per_pixel // 8
assert step in (3, 4), bits_per_pixel
pixels = data[header_size + ncolors * 12:]
# ZPixmap, least significant byte first on this server: B, G, R (and an unused byte).
rgb = bytearray(width * height * 3)
for y in range(height):
    row = pixels[y * bytes_per_line:(y + 1) * bytes_per_line]
    for x in range(width):
        b, g, r = row[step * x], row[step * x + 1], row[step * x + 2]
        rgb[3 * (y * width + x):3 * (y * width + x) + 3] = bytes((r, g, b))

# The bare server is black: paint the desktop reachable from the corners in a calm grey-blue.
desktop = bytes((0x5B, 0x70, 0x83))
seen = bytearray(width * height)
queue = deque([(0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)])
while queue:
    x, y = queue.popleft()
    i = y * width + x
    if seen[i] or rgb[3 * i:3 * i + 3] != b'\0\0\0':
        continue
    seen[i] = 1
    rgb[3 * i:3 * i + 3] = desktop
    for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
        if 0 <= nx < width and 0 <= ny < height and not seen[ny * width + nx]:
            queue.append((nx, ny))

# Crop to the notes with a margin.
left, top, right, bottom = 20, 180, 1080, 640
rows = b''.join(b'\0' + bytes(rgb[3 * (y * width + left):3 * (y * width + right)])
                for y in range(top, bottom))
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', right - left, bottom - top, 8, 2, 0, 0, 0))
       + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))
open(sys.argv[2], 'wb').write(png)
PY
echo "wrote $here/three-notes.png"
