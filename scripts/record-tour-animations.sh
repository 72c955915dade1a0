#!/usr/bin/env bash
# Records the tour's animations from Mirvo itself under Xvfb and openbox, into resources/tour/:
#   PeekKeyboardDemo.gif (and -ISO): a note peeked out with Alt+` and back again;
#   FanDemo.gif: the Fan View opened with Alt+F and closed again.
# Usage: scripts/record-tour-animations.sh path/to/mirvo [output folder]
# Needs what the end-to-end tests need, and ffmpeg.
set -euo pipefail
mirvo=$(realpath "$1")
out=$(realpath -m "${2:-$(dirname "$0")/../resources/tour}")
command -v ffmpeg >/dev/null || { echo "ffmpeg is not installed" >&2; exit 1; }
mkdir -p "$out"
source "$(dirname "$0")/../tests/e2e/lib/mirvo-e2e.sh"
e2e_setup "$mirvo"
e2e_start_window_manager

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [
        {id: "1E2D3C4B-5A69-4788-9A0B-1C2D3E4F5A6B", text: "Peek me in and out", color: "yellow",
         frame: [[560, 300], [320, 300]], isOpen: true},
        {id: "2F3E4D5C-6B7A-4899-8A1B-2C3D4E5F6A7B", text: "Groceries", color: "blue",
         frame: [[180, 320], [280, 260]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 2 notes, 2 open"
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_window_at_rest "$note"

# record NAME WIDTH HEIGHT X Y SECONDS COMMAND: the screen's rectangle while COMMAND presses
# the keys.
record() {
    local name=$1 width=$2 height=$3 x=$4 y=$5 seconds=$6
    ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -framerate 12 -video_size "${width}x${height}" \
        -i "$DISPLAY+$x,$y" -t "$seconds" "$E2E_ROOT/$name.mkv" &
    local grabber=$!
    sleep 0.5
    "$7"
    wait "$grabber"
    ffmpeg -loglevel error -y -i "$E2E_ROOT/$name.mkv" \
        -vf "split[a][b];[a]palettegen=max_colors=64[p];[b][p]paletteuse=dither=none" \
        -loop 0 "$out/$name.gif"
}
peek_out_and_in() { e2e_press alt+grave; sleep 1.2; e2e_press alt+grave; sleep 1.2; }
fan_open_and_close() { e2e_press alt+f; sleep 1.5; e2e_press Escape; sleep 0.8; }

record PeekKeyboardDemo 1048 500 196 200 3.6 peek_out_and_in
cp "$out/PeekKeyboardDemo.gif" "$out/PeekKeyboardDemo-ISO.gif"
record FanDemo 1048 520 196 190 3.6 fan_open_and_close
e2e_stop_mirvo TERM
ls -l "$out"
