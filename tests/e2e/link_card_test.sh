#!/usr/bin/env bash
# "Paste as Object" of a copied link to a server on this machine makes a link card; the guard
# refuses the loopback address, so the server never gets a request and the card turns failed.
# Dragging it stores its new place, Delete removes it, Ctrl+Z brings it back, and after a
# relaunch notes.json still holds the failed card with the domain "127.0.0.1".
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

# A local HTTP server that writes every request it gets to its log.
requests="$E2E_ROOT/requests.log"
: >"$requests"
python3 - "$requests" >"$E2E_ROOT/port" 2>/dev/null <<'PY' &
import http.server, sys
log = sys.argv[1]
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(log, 'a') as f:
            f.write(self.path + '\n')
        body = b'<title>Should never be read</title>'
        self.send_response(200)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(('127.0.0.1', 0), Handler)
print(server.server_port, flush=True)
server.serve_forever()
PY
server_pid=$!
trap 'kill $server_pid 2>/dev/null; e2e_cleanup' EXIT
e2e_wait_for '[ -s "$E2E_ROOT/port" ]' || e2e_fail "the local server did not start"
port=$(cat "$E2E_ROOT/port")
link="http://127.0.0.1:$port/page"

# A wide note, so the card has room to move.
mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "5B1D2C3E-4F5A-4B6C-8D7E-9F0A1B2C3D4E", text: "Links",
        color: "yellow", frame: [[100, 100], [700, 420]], isOpen: true}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_focus_note_text "$note"
xdotool key End

# xclip stays behind as the clipboard's owner until the display ends; its parting words are noise.
printf '%s' "$link" | xclip -selection clipboard 2>/dev/null
e2e_wait_for "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = \"$link\" ]" ||
    e2e_fail "the link is not on the clipboard"
# The menu at the caret: "Paste", then "Paste as Object".
e2e_open_popup xdotool key --delay 80 ctrl+v
xdotool key --delay 120 Down Down Return

cards() { jq -c '[.notes[0].floatingLinkPreviews // [] | .[] | {x, metadataState, domain}]' "$(e2e_notes_file)" 2>/dev/null; }
card_count() { jq '.notes[0].floatingLinkPreviews // [] | length' "$(e2e_notes_file)" 2>/dev/null; }
state() { jq -r '.notes[0].floatingLinkPreviews[0].metadataState' "$(e2e_notes_file)" 2>/dev/null; }
e2e_wait_for '[ "$(card_count)" = 1 ]' || e2e_fail "no link card stored: $(cards)"
e2e_wait_for '[ "$(state)" = failed ]' || e2e_fail "the card did not turn failed: $(cards)"
[ ! -s "$requests" ] || e2e_fail "the server got requests: $(cat "$requests")"
x0=$(jq '.notes[0].floatingLinkPreviews[0].x' "$(e2e_notes_file)")

# A pasted card comes selected. Its selection ring, 2 points outside the body, gives the body's
# place: the first and last rows holding a long run of the ring's dark colour, and the run's
# ends. The drag starts on the title, left of the open and menu buttons, which never drag.
title_point()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
width, height, luma = shot.width, shot.height, shot.luma
paper = luma(width // 2, height - 10)
rows = []
for y in range(height - 10):
    run, best, end = 0, 0, 0
    for x in range(width):
        run = run + 1 if paper - luma(x, y) > 60 else 0
        if run > best:
            best, end = run, x
    if best >= 100:
        rows.append((y, end - best + 1))
if len(rows) >= 2 and rows[-1][0] - rows[0][0] > 30:
    print(rows[0][1] + 2 + 70, (rows[0][0] + rows[-1][0]) // 2)
PY
}
e2e_wait_for '[ -n "$(title_point)" ]' || e2e_fail "the card is not drawn selected"
read -r tx ty <<<"$(title_point)"
e2e_drag_by "$note" "$tx" "$ty" 100 0
e2e_wait_for "[ \"\$(jq '.notes[0].floatingLinkPreviews[0].x' \"\$(e2e_notes_file)\")\" = \"$(jq -n "$x0 + 100")\" ]" ||
    e2e_fail "after the drag the cards are $(cards), x was $x0"

# The drag selected the card: Delete removes it, Ctrl+Z brings it back where it was dragged.
e2e_press Delete
e2e_wait_for '[ "$(card_count)" = 0 ]' || e2e_fail "Delete left $(cards)"
e2e_press ctrl+z
e2e_wait_for '[ "$(card_count)" = 1 ]' || e2e_fail "Ctrl+Z did not bring the card back"
moved=$(cards)
[ "$moved" = "[{\"x\":$(jq -n "$x0 + 100"),\"metadataState\":\"failed\",\"domain\":\"127.0.0.1\"}]" ] ||
    e2e_fail "after undo the cards are $moved"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
e2e_wait_for_window '^Mirvo note: ' >/dev/null
[ "$(cards)" = "$moved" ] || e2e_fail "after the relaunch the cards are $(cards)"
[ ! -s "$requests" ] || e2e_fail "the server got requests: $(cat "$requests")"
e2e_stop_mirvo TERM
echo "PASS"
