#!/usr/bin/env bash
# A note seeded with a video whose record still holds the unmeasured 640 × 360 while its file,
# a 10-second 640 × 360 clip (long enough for slow screenshots to see it play), is marked to be
# shown turned a quarter, and with an audio clip far below it: the record soon holds the upright
# 360 × 640; a click on the middle of the picture plays it (the picture changes); a wheel turn
# over the picture scrolls the note; a right click on the picture opens the object's own menu,
# whose "Delete Video" removes it.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"

video_id=7C3D2E1F-4A5B-4C6D-8E9F-0A1B2C3D4E5F
audio_id=8D4E3F20-5B6C-4D7E-9F0A-1B2C3D4E5F60
attachments="$(e2e_data_folder)/Attachments"
mkdir -p "$attachments"
ffmpeg -loglevel error -f lavfi -i testsrc2=s=640x360:d=10:r=25 -pix_fmt yuv420p -c:v libx264 \
    -preset ultrafast "$E2E_ROOT/plain.mp4" || e2e_fail "ffmpeg made no video"
ffmpeg -loglevel error -i "$E2E_ROOT/plain.mp4" -c copy -metadata:s:v:0 rotate=90 \
    "$attachments/$video_id.mp4" || e2e_fail "ffmpeg could not mark the video turned"
ffmpeg -loglevel error -f lavfi -i sine=frequency=440:duration=2 "$attachments/$audio_id.wav" ||
    e2e_fail "ffmpeg made no audio"
jq -n --arg v "$video_id" --arg a "$audio_id" '{formatVersion: 3, notes: [{
        id: "2E3F4051-6B7C-4D8E-9FA0-B1C2D3E4F5A6", text: "", color: "yellow",
        frame: [[100, 100], [520, 460]], isOpen: true,
        floatingVideos: [
          {id: $v, filename: "Turned.mp4", fileExtension: "mp4", naturalWidth: 640,
           naturalHeight: 360, x: 40, y: 60, widthPoints: 150},
          {id: $a, filename: "Tone.wav", fileExtension: "wav", isAudioOnly: true,
           x: 40, y: 1200, widthPoints: 240}]}]}' >"$(e2e_notes_file)"

video_size() {
    jq -c '[.notes[0].floatingVideos[] | select(.isAudioOnly | not) |
            [.naturalWidth, .naturalHeight]][0]' "$(e2e_notes_file)" 2>/dev/null
}
videos() { jq -c '[.notes[0].floatingVideos // [] | .[] | .filename]' "$(e2e_notes_file)" 2>/dev/null; }

e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"

E2E_TIMEOUT=10 e2e_wait_for '[ "$(video_size)" = "[360,640]" ]' ||
    e2e_fail "the record holds $(video_size) 10 s after the launch"

# The picture: the longest run of rows in which most of a band of columns differs from the
# paper, as "TOP BOTTOM LEFT RIGHT"; and a digest of its pixels.
# The note's window is looked up for each shot: the first video view makes the window system
# window anew (a new id) once it needs a surface the window did not have.
note_window() { e2e_windows_named '^Mirvo note: ' | head -1; }
shot() { xwd -id "$(note_window)" -silent >"$E2E_ROOT/shot.xwd"; }
picture()
{
    shot
    python3 - "$E2E_ROOT/shot.xwd" "${1:-box}" <<'PY'
import hashlib, struct, sys
data = open(sys.argv[1], 'rb').read()
header = struct.unpack('>25I', data[:100])
size, width, height, order, bpl, ncolors = header[0], header[4], header[5], header[7], header[12], header[19]
pixels = data[size + ncolors * 12:]
def rgb(x, y):
    o = y * bpl + x * 4
    b0, b1, b2, b3 = pixels[o:o + 4]
    return (b2, b1, b0) if order == 0 else (b1, b2, b3)
paper = rgb(width - 12, height - 12)
def differs(x, y):
    return max(abs(a - b) for a, b in zip(rgb(x, y), paper)) > 40
best, start, spans = None, None, []
for y in list(range(0, height)) + [height]:
    xs = [x for x in range(4, width - 4, 2) if differs(x, y)] if y < height else []
    if len(xs) > 40:
        if start is None:
            start, spans = y, []
        spans.append((min(xs), max(xs)))
    elif start is not None:
        spans.sort()
        middle = spans[len(spans) // 2]
        run = (start, y - 1, middle[0], middle[1])
        if best is None or run[1] - run[0] > best[1] - best[0]:
            best = run
        start = None
if best is None:
    sys.exit(1)
top, bottom, left, right = best
if sys.argv[2] == 'digest':
    digest = hashlib.sha256()
    for y in range(top, bottom + 1):
        digest.update(pixels[y * bpl + left * 4:y * bpl + (right + 1) * 4])
    print(digest.hexdigest())
else:
    print(top, bottom, left, right)
PY
}

# 150 points wide, the upright picture is 266.7 high.
e2e_wait_for '[ "$(picture | awk "{print \$2 - \$1}")" -ge 250 ]' ||
    e2e_fail "no upright picture drawn: $(picture)"
note=$(note_window)
read -r top bottom left right <<<"$(picture)"
middle_x=$(((left + right) / 2))
middle_y=$(((top + bottom) / 2))

# The click may first take the play button away; a picture that then changes again is playing.
xdotool mousemove --window "$note" "$middle_x" "$middle_y" click 1
first=$(picture digest)
e2e_wait_for '[ "$(picture digest)" != "$first" ]' || e2e_fail "the picture did not change after the click"
second=$(picture digest)
e2e_wait_for '[ "$(picture digest)" != "$second" ]' ||
    e2e_fail "the picture changed once only: the video is not playing"

# A wheel turn over the picture scrolls the note, and the picture with it.
xdotool mousemove --window "$note" "$((left + 20))" "$middle_y" click 5 click 5
e2e_wait_for '[ "$(picture | cut -d" " -f1)" -lt '"$top"' ]' ||
    e2e_fail "the note did not scroll: the picture is at $(picture), was at $top"
read -r top bottom left right <<<"$(picture)"

# The object's own menu, its last item "Delete Video".
e2e_open_popup xdotool mousemove --window "$note" "$((left + 20))" "$(((top + bottom) / 2))" click 3
xdotool key Up Return
e2e_wait_for '[ "$(videos)" = "[\"Tone.wav\"]" ]' || e2e_fail "after Delete Video notes.json holds $(videos)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS at the end"
echo "PASS"
