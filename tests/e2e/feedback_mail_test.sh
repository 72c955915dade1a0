#!/usr/bin/env bash
# The tray's Help ▸ "Send Feedback…" opens the About tab and the feedback composer; Send hands
# the typed text to the desktop's mailto handler (a recording one in the test's own XDG
# folders) through xdg-email, and the About page is drawn under openbox. With no handler, Send
# puts the draft on the clipboard and the failure line names the address.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v trayer >/dev/null || e2e_fail "trayer is not installed (scripts/install-deps.sh)"
command -v xdg-email >/dev/null || e2e_fail "xdg-email is not installed (scripts/install-deps.sh)"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"
e2e_start_window_manager

received="$E2E_ROOT/received-mailto"
cat >"$E2E_ROOT/record-mail.sh" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >"$received.part" && mv "$received.part" "$received"
SCRIPT
chmod +x "$E2E_ROOT/record-mail.sh"
mkdir -p "$XDG_DATA_HOME/applications"
printf '[Desktop Entry]\nType=Application\nName=Record Mail\nExec=%s %%u\nMimeType=x-scheme-handler/mailto;\n' \
    "$E2E_ROOT/record-mail.sh" >"$XDG_DATA_HOME/applications/record-mail.desktop"
printf '[Default Applications]\nx-scheme-handler/mailto=record-mail.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
# No browser stands in once the handler is gone; no desktop session decides for xdg-email.
export BROWSER=false
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

trayer --edge top --align right --widthtype request --height 24 >"$E2E_ROOT/trayer.log" 2>&1 &
e2e_wait_until xdotool search --class trayer || e2e_fail "trayer did not start: $(cat "$E2E_ROOT/trayer.log")"
e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"

# Help ▸ "Send Feedback…": up to "Quit Mirvo", up to "Help", in at "Mirvo Help", then past
# "Check for Updates…" and "Restart Tour".
open_feedback() {
    e2e_open_tray_menu
    e2e_press Up Up Right Down Down Down Return
    feedback=$(e2e_wait_for_window '^Send Feedback$')
    e2e_wait_for_window '^About$' >/dev/null
    xdotool windowactivate "$feedback" 2>/dev/null || true
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $feedback ]" ||
        e2e_fail "the feedback window did not take the keyboard"
}

open_feedback
xdotool type --delay 30 "Pill lost"
e2e_press ctrl+Return
e2e_wait_for "[ -s '$received' ]" || e2e_fail "the mailto handler received nothing"
decoded=$(python3 -c 'import sys, urllib.parse as u
q = u.parse_qs(u.urlsplit(open(sys.argv[1]).read().strip()).query)
print(q["subject"][0]); print(q["body"][0])' "$received")
subject=$(head -n 1 <<<"$decoded")
body_start=$(sed -n 2p <<<"$decoded")
[[ "$subject" == "Mirvo Feedback v"* ]] || e2e_fail "subject was '$subject'"
[[ "$body_start" == "Pill lost"* ]] || e2e_fail "body started '$body_start'"
e2e_wait_for_log "mail handoff: opened"
e2e_wait_for '[ -z "$(e2e_windows_named "^Send Feedback$")" ]' || e2e_fail "the feedback window stayed open"

# The About page is drawn once its fade in is over: its middle is the light card, not black.
about=$(e2e_wait_for_window '^About$')
about_drawn() {
    xwd -id "$about" -silent >"$E2E_ROOT/about.xwd" &&
        python3 -c 'import sys
from xwd import Screenshot, luma
shot = Screenshot(sys.argv[1])
sys.exit(0 if luma(shot.rgb(shot.width // 2, shot.height // 2)) > 120 else 1)' "$E2E_ROOT/about.xwd"
}
e2e_wait_until about_drawn || e2e_fail "the About page was not drawn"

# Without a handler the draft lands on the clipboard.
rm "$XDG_CONFIG_HOME/mimeapps.list" "$XDG_DATA_HOME/applications/record-mail.desktop" "$received"
open_feedback
xdotool type --delay 30 "No handler"
e2e_press ctrl+Return
e2e_wait_for_log "mail handoff: no mail client"
e2e_wait_for_log "feedback draft on the clipboard:"
line=$(e2e_launch_log | grep -F "feedback draft on the clipboard:" | tail -n 1)
address=$(sed -n 's/.*Paste it into an email to \([^ ]*@[^ ]*\)\.".*/\1/p' <<<"$line")
[ -n "$address" ] || e2e_fail "the failure line names no address: $line"
e2e_wait_for "xclip -selection clipboard -o 2>/dev/null | head -n 1 | grep -qxF 'To: $address'" ||
    e2e_fail "the clipboard does not hold the draft: $(xclip -selection clipboard -o 2>&1 | head -n 3)"
draft=$(xclip -selection clipboard -o)
[[ "$(sed -n 2p <<<"$draft")" == "Subject: Mirvo Feedback v"* ]] || e2e_fail "draft: $draft"
[ "$(sed -n 4p <<<"$draft")" = "No handler" ] || e2e_fail "draft: $draft"
[ -n "$(e2e_windows_named '^Send Feedback$')" ] || e2e_fail "the feedback window closed after a failure"
[ ! -e "$received" ] || e2e_fail "a handler ran after it was removed"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
