#!/usr/bin/env bash
# A note seeded with a floating Python code block in the Dracula theme shows the card's first
# line coloured: the keyword "def" draws in Dracula's keyword pink #FF79C6.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [{id: "0C0A1E2B-7D3F-4A6B-9E8C-1F2A3B4C5D71", text: "Code",
        color: "yellow", frame: [[100, 100], [520, 400]], isOpen: true,
        floatingCodeBlocks: [{id: "0C0A1E2B-7D3F-4A6B-9E8C-1F2A3B4C5D72", language: "Python",
            codeTheme: "dracula", code: "def f():\n    return 1",
            x: 40, y: 80, width: 320, height: 200}]}]}' >"$(e2e_notes_file)"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
note=$(e2e_wait_for_window '^Mirvo note: ')

keyword_pixels()
{
    xwd -id "$note" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
pink = sum(1 for y in range(shot.height) for x in range(shot.width)
           if all(abs(a - b) <= 12 for a, b in zip(shot.rgb(x, y), (0xFF, 0x79, 0xC6))))
print(pink)
sys.exit(0 if pink >= 10 else 'only %d pixels of the keyword colour' % pink)
PY
}
e2e_wait_until keyword_pixels || e2e_fail "the card shows no keyword colour: $(keyword_pixels 2>&1)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
