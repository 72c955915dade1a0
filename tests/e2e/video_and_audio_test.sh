#!/usr/bin/env bash
# A note seeded with a video and an audio object whose files lie in the attachment store:
# clicking the video and pressing Delete takes it out of notes.json, Ctrl+Z brings it back, and
# dragging the audio player by its bar 50 px down stores its y 50 lower.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"

video_id=5A1E0B2C-3D4E-4F50-8A6B-7C8D9E0F1A2B
audio_id=6B2F1C3D-4E5F-4061-9B7C-8D9E0F1A2B3C
attachments="$(e2e_data_folder)/Attachments"
mkdir -p "$attachments"
ffmpeg -loglevel error -f lavfi -i color=c=blue:s=320x180:d=1 -pix_fmt yuv420p \
    "$attachments/$video_id.mp4" || e2e_fail "ffmpeg made no video"
ffmpeg -loglevel error -f lavfi -i sine=frequency=440:duration=2 "$attachments/$audio_id.wav" ||
    e2e_fail "ffmpeg made no audio"
jq -n --arg v "$video_id" --arg a "$audio_id" '{formatVersion: 3, notes: [{
        id: "1D2E3F40-5A6B-4C7D-8E9F-0A1B2C3D4E5F", text: "", color: "yellow",
        frame: [[100, 100], [520, 460]], isOpen: true,
        floatingVideos: [
          {id: $v, filename: "Harbour.mp4", fileExtension: "mp4", naturalWidth: 320,
           naturalHeight: 180, x: 40, y: 60, widthPoints: 240},
          {id: $a, filename: "Interview.wav", fileExtension: "wav", isAudioOnly: true,
           x: 40, y: 290, widthPoints: 300}]}]}' >"$(e2e_notes_file)"

videos() { jq -c '[.notes[0].floatingVideos // [] | .[] | .filename]' "$(e2e_notes_file)" 2>/dev/null; }
audio_y() { jq '.notes[0].floatingVideos // [] | .[] | select(.isAudioOnly) | .y' "$(e2e_notes_file)"; }

e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"

# The objects' bodies: runs of rows in which most of a band of columns differs from the paper,
# printed as "box TOP BOTTOM LEFT RIGHT", top to bottom.
boxes()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
width, height, rgb = shot.width, shot.height, shot.rgb
paper = rgb(width - 12, height - 12)
def differs(x, y):
    return max(abs(a - b) for a, b in zip(rgb(x, y), paper)) > 12
rows = []
for y in range(40, height - 4):
    xs = [x for x in range(4, width - 4, 2) if differs(x, y)]
    rows.append((y, xs) if len(xs) > 60 else (y, None))
runs, start, spans = [], None, []
for y, xs in rows + [(height, None)]:
    if xs and start is None:
        start, spans = y, []
    if xs:
        spans.append((min(xs), max(xs)))
    if not xs and start is not None:
        if y - start >= 20:
            spans.sort()
            middle = spans[len(spans) // 2]
            runs.append((start, y - 1, middle[0], middle[1]))
        start = None
for top, bottom, left, right in runs:
    print('box', top, bottom, left, right)
PY
}

# The video's body is 240 × 135 at (40, 60) of the text, whose origin the drawn box gives: the
# paper's own shading hides the audio bar from this measure, not its place.
video_box() { boxes | awk '$3 - $2 >= 100' | tail -n 1; }
e2e_wait_for '[ -n "$(video_box)" ]' || e2e_fail "the video is not drawn: $(boxes)"
read -r _ _ vbottom vleft _ <<<"$(video_box)"
ox=$((vleft - 40))
oy=$((vbottom - 195))

# Select the video from a band of its picture beside the play button, and delete it.
e2e_click_floating_object "$note" $((ox + 60)) $((oy + 130))
xdotool key Delete
e2e_wait_for '[ "$(videos)" = "[\"Interview.wav\"]" ]' || e2e_fail "Delete left $(videos) in notes.json"

e2e_press ctrl+z
e2e_wait_for '[ "$(videos)" = "[\"Harbour.mp4\",\"Interview.wav\"]" ]' ||
    e2e_fail "undo left $(videos) in notes.json"

# Drag the audio object by its bar, over the elapsed time, which leaves presses to the object.
y0=$(audio_y)
e2e_drag_by "$note" $((ox + 40 + 60)) $((oy + 290 + 21)) 0 50
e2e_wait_for "[ \"\$(audio_y)\" = \"$(jq -n "$y0 + 50")\" ]" ||
    e2e_fail "stored audio y $(audio_y) after the drag, was $y0"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS at the end"
echo "PASS"
