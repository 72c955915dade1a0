#!/usr/bin/env bash
# Locking a note on the real services: polkitd on a system bus of the test's own, with Mirvo's
# policy as `cmake --install` puts it, and the test's own authentication agent approving or
# refusing; the keys in gnome-keyring on the program's session bus. The program runs as a user
# of the test's own, since polkit grants root everything. "my pin 4321" is locked from the
# note's panel: no file of the data folder (notes.json, its recovery copy, the backups, the
# sidecars) holds it, and the keyring holds the key. Launched again the note shows sealed; a
# refused click on its face keeps it so, one without an agent says so, an approved one shows the
# text.
#
# polkitd reads its actions only from /usr/share/polkit-1/actions, and its users from
# /etc/passwd: the script runs in a mount namespace of its own where the installed policy is
# bound over the first and a copy naming the test user over the second, so the machine itself
# is left as it was.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

if [ -z "${MIRVO_E2E_NAMESPACE:-}" ]; then
    source "$here/lib/mirvo-e2e.sh"
    [ "$(id -u)" -eq 0 ] || e2e_skip "needs root: a mount namespace for the policy and a test user"
    for tool in unshare setpriv dbus-daemon gnome-keyring-daemon secret-tool; do
        command -v "$tool" >/dev/null || e2e_skip "$tool is not installed (scripts/install-deps.sh)"
    done
    [ -x /usr/lib/polkit-1/polkitd ] || e2e_skip "polkitd is not installed (scripts/install-deps.sh)"
    /usr/bin/python3 -c 'import dbus, gi' 2>/dev/null ||
        e2e_skip "python3-dbus and python3-gi are not installed (scripts/install-deps.sh)"
    unshare --mount --propagation private true 2>/dev/null ||
        e2e_skip "this machine allows no mount namespace (unshare --mount)"
    MIRVO_E2E_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

source "$here/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
build_folder=$(dirname "$(readlink -f "$1")")

E2E_SERVICE_PIDS=()
E2E_AGENT_PID=""
locked_note_cleanup()
{
    local pid
    [ -z "$E2E_AGENT_PID" ] || kill "$E2E_AGENT_PID" 2>/dev/null || true
    for pid in "${E2E_SERVICE_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    e2e_cleanup
}
trap locked_note_cleanup EXIT

# --- The test user: the first free id from 61000, named in this namespace's /etc/passwd.
uid=61000
while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do
    uid=$((uid + 1))
done
cp /etc/passwd "$E2E_ROOT/passwd"
cp /etc/group "$E2E_ROOT/group"
echo "mirvo-e2e:x:$uid:$uid:Mirvo test:$HOME:/bin/sh" >>"$E2E_ROOT/passwd"
echo "mirvo-e2e:x:$uid:" >>"$E2E_ROOT/group"
mount --bind "$E2E_ROOT/passwd" /etc/passwd
mount --bind "$E2E_ROOT/group" /etc/group
chmod 755 "$E2E_ROOT"
chown -R "$uid:$uid" "$E2E_ROOT"/{data,config,cache,state,runtime,home,tmp}
export E2E_MIRVO_USER="$uid:$uid"
user_prefix=(setpriv --reuid="$uid" --regid="$uid" --clear-groups --)
as_user() { "${user_prefix[@]}" "$@"; }

# --- The policy, installed as a package would install it, in the one place polkitd reads.
cmake --install "$build_folder" --prefix "$E2E_ROOT/prefix" >"$E2E_ROOT/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(cat "$E2E_ROOT/install.log")"
# From the install's own log: the build folder's install_manifest.txt is shared with the other
# tests that install at the same time.
outside=$(sed -n 's/^-- \(Installing\|Up-to-date\): //p' "$E2E_ROOT/install.log" | grep -v "^$E2E_ROOT/prefix/" || true)
[ -z "$outside" ] || e2e_fail "cmake --install wrote outside its prefix: $outside"
policy="$E2E_ROOT/prefix/share/polkit-1/actions/com.mirvo.app.policy"
[ -f "$policy" ] || e2e_fail "cmake --install put no policy at $policy"
mkdir -p "$E2E_ROOT/actions"
cp "$policy" "$E2E_ROOT/actions/"
chmod -R a+rX "$E2E_ROOT/actions"
mount --bind "$E2E_ROOT/actions" /usr/share/polkit-1/actions

# --- The system bus and polkitd on it.
mkdir -p "$E2E_ROOT/system-bus"
chmod 755 "$E2E_ROOT/system-bus"
cat >"$E2E_ROOT/system-bus/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$E2E_ROOT/system-bus/socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$E2E_ROOT/system-bus/bus.conf" --nofork \
    >"$E2E_ROOT/system-bus/log" 2>&1 &
E2E_SERVICE_PIDS+=($!)
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$E2E_ROOT/system-bus/socket"
e2e_wait_until test -S "$E2E_ROOT/system-bus/socket" || e2e_fail "the system bus did not start"
/usr/lib/polkit-1/polkitd --no-debug >"$E2E_ROOT/polkitd.log" 2>&1 &
E2E_SERVICE_PIDS+=($!)
e2e_wait_for 'pkaction --action-id com.mirvo.app.lock-note | grep -q lock-note' ||
    e2e_fail "polkitd does not know the policy's actions: $(cat "$E2E_ROOT/polkitd.log")"

# --- The user's session bus, and gnome-keyring on it with an unlocked login keyring.
# setpriv itself, not the function: the pid kept must be the daemon's.
"${user_prefix[@]}" dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    >"$E2E_ROOT/session-bus.log" 2>&1 &
E2E_SERVICE_PIDS+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
e2e_wait_until test -S "$XDG_RUNTIME_DIR/bus" || e2e_fail "the session bus did not start"
"${user_prefix[@]}" gnome-keyring-daemon --foreground --unlock --components=secrets \
    <<<"e2e-keyring-password" >"$E2E_ROOT/keyring.log" 2>&1 &
E2E_SERVICE_PIDS+=($!)
e2e_wait_for 'as_user dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q "boolean true"' ||
    e2e_fail "gnome-keyring did not start: $(cat "$E2E_ROOT/keyring.log")"

# --- The agent for the program's latest run; it answers what the file says.
answer_file="$E2E_ROOT/agent-answer"
agent_log="$E2E_ROOT/agent.log"
start_agent()
{
    [ -z "$E2E_AGENT_PID" ] || kill "$E2E_AGENT_PID" 2>/dev/null || true
    : >"$agent_log"
    /usr/bin/python3 "$here/lib/polkit_agent.py" "$MIRVO_PID" "$answer_file" >"$agent_log" 2>&1 &
    E2E_AGENT_PID=$!
    e2e_wait_until grep -q '^registered' "$agent_log" ||
        e2e_fail "the agent did not register: $(cat "$agent_log")"
}
questions_asked() { grep -c '^asked ' "$agent_log" || true; }
answer() { echo "$1" >"$answer_file"; }

note_id=5A1C2E3F-4B5D-4E6F-8A7B-9C0D1E2F3A4B
mkdir -p "$(e2e_data_folder)"
jq -n '{formatVersion: 3, notes: [
        {id: "'$note_id'", text: "my pin 4321", color: "yellow",
         frame: [[400, 300], [320, 300]], isOpen: true}]}' >"$(e2e_notes_file)"
chown -R "$uid:$uid" "$(e2e_data_folder)"

launch()
{
    e2e_start_mirvo
    e2e_wait_for_log "window manager started: 1 notes, 1 open"
    start_agent
    note=$(e2e_wait_for_window '^Mirvo note: ')
    e2e_wait_for_window_at_rest "$note"
}

# The runs of rows that hold ink between two columns of the note, below its rounded top, as
# "TOP BOTTOM" lines. The text starts near the top; the sealed face's padlock and button sit in
# the middle.
ink_runs()
{
    xwd -id "$note" -silent >"$E2E_ROOT/note.xwd"
    python3 - "$E2E_ROOT/note.xwd" "$1" "$2" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
columns = range(int(sys.argv[2]), int(sys.argv[3]))
paper = shot.luma(shot.width - 16, shot.height // 2)
start = None
for y in range(12, shot.height - 12):
    ink = any(abs(paper - shot.luma(x, y)) > 60 for x in columns)
    if ink and start is None:
        start = y
    if not ink and start is not None:
        print(start, y - 1)
        start = None
PY
}
note_width() { e2e_window_geometry "$note" | cut -d' ' -f3; }
# Left of the lock badge at the top right.
first_ink_top() { ink_runs 12 $(($(note_width) - 48)) | awk 'NR == 1 { print $1 }'; }
shows_text() { local top; top=$(first_ink_top); [ -n "$top" ] && [ "$top" -lt 80 ]; }
shows_sealed_face() { local top; top=$(first_ink_top); [ -n "$top" ] && [ "$top" -ge 80 ]; }

# "Tap to unlock": a click in the middle of the sealed face.
click_sealed_face()
{
    local x y width height
    read -r x y width height < <(e2e_window_geometry "$note")
    xdotool mousemove --window "$note" $((width / 2)) $((height / 2)) click 1
}

plain_copies()
{
    # notes.json, its recovery copy, the backups and the rich-text sidecars. The whole body:
    # its digits alone also turn up in the dates the files hold.
    grep -rlF "my pin 4321" "$(e2e_data_folder)" 2>/dev/null || true
}
key_in_keyring()
{
    as_user secret-tool lookup server com.mirvo.lockedNote user "$note_id" >/dev/null
}

answer approve
launch
e2e_wait_for shows_text || e2e_fail "the note does not show its text before locking"

# The panel's lock icon, the question confirmed, the owner approved by the agent.
e2e_open_note_panel "$note" 60 60
e2e_open_popup e2e_click_open_panel_button "Lock Note"
alert=$E2E_POPUP
e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $alert ]" || {
    focused=$(xdotool getwindowfocus)
    e2e_fail "the question did not take the keyboard: opened $alert \"$(xdotool getwindowname "$alert" 2>/dev/null)\", focus on $focused \"$(xdotool getwindowname "$focused" 2>/dev/null)\"; visible: $(for w in $(e2e_visible_windows); do printf '%s "%s" ' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)"; done)"
}
xdotool key Return
e2e_wait_for "jq -e '.notes[0].isLocked == true and (.notes[0].encryptedPayload | length) > 0' \"\$(e2e_notes_file)\"" ||
    e2e_fail "notes.json holds no sealed note; the agent: $(cat "$agent_log")"
grep -q '^asked com.mirvo.app.lock-note Lock note$' "$agent_log" ||
    e2e_fail "polkit did not ask with the lock action: $(cat "$agent_log")"
e2e_wait_until_files_settle
[ -z "$(plain_copies)" ] || e2e_fail "the locked text is on disk in the clear: $(plain_copies)"
key_in_keyring || e2e_fail "the keyring holds no key for the note"
e2e_wait_for shows_sealed_face || e2e_fail "the locked note still shows its text"

# Launched again the note is sealed; a refused question keeps it so.
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
answer refuse
launch
e2e_wait_for shows_sealed_face || e2e_fail "the locked note shows its text after a launch"
asked=$(questions_asked)
click_sealed_face
e2e_wait_for "[ \$(questions_asked) -gt $asked ]" || e2e_fail "the unlock asked no question"
e2e_wait_for_log "owner authentication dismissed"
shows_sealed_face || e2e_fail "a refused unlock opened the note"

# Without an agent nobody can be asked: an alert says what is missing, and the note stays sealed.
kill "$E2E_AGENT_PID"
wait "$E2E_AGENT_PID" 2>/dev/null || true
E2E_AGENT_PID=""
click_sealed_face
e2e_wait_for_log "owner authentication unavailable: no polkit authentication agent"
e2e_wait_for_log "alert shown: Mirvo can’t ask for your password"
alert=$(e2e_windows_named '^Mirvo$' | head -n 1)
[ -n "$alert" ] || e2e_fail "the alert has no window"
e2e_give_keyboard "$alert"
e2e_press Return
e2e_wait_for '[ -z "$(e2e_windows_named "^Mirvo\$")" ]' || e2e_fail "Return left the alert open"
shows_sealed_face || e2e_fail "an unlock without an agent opened the note"
start_agent

# Approved, the text shows, and still nothing of it reaches the disk.
answer approve
asked=$(questions_asked)
click_sealed_face
e2e_wait_for "[ \$(questions_asked) -gt $asked ]" || e2e_fail "the second unlock asked no question"
e2e_wait_for shows_text || e2e_fail "an approved unlock did not show the text"
e2e_wait_until_files_settle
[ -z "$(plain_copies)" ] || e2e_fail "the opened text reached the disk in the clear: $(plain_copies)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
