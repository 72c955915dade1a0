# Sync against a real CouchDB-protocol server: pouchdb-server on 127.0.0.1 with the user alice,
# a session bus with gnome-keyring for the password, and helpers that store the account as the
# program keeps it and answer the launch offer of sync. Sourced after mirvo-e2e.sh by a test
# that has called e2e_setup.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
server_program="$here/../../.deps/sync-server/node_modules/.bin/pouchdb-server"
[ -x "$server_program" ] || e2e_skip "pouchdb-server is not installed (scripts/install-deps.sh)"
for tool in dbus-daemon gnome-keyring-daemon secret-tool curl jq; do
    command -v "$tool" >/dev/null || e2e_skip "$tool is not installed (scripts/install-deps.sh)"
done

E2E_SYNC_PIDS=()
sync_cleanup()
{
    local pid
    # A test may have paused the server, and a helper may have ended already: neither may stop
    # the cleanup. Each is waited for, so nothing still writes into the folder about to go.
    for pid in "${E2E_SYNC_PIDS[@]}"; do
        kill -CONT "$pid" 2>/dev/null || true
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_SYNC_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    e2e_cleanup
}
trap sync_cleanup EXIT

# --- The server, with an admin who makes alice and her database.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$E2E_ROOT/sync-server"
echo '{"admins": {"admin": "admin-secret"}, "log": {"file": "'"$E2E_ROOT"'/sync-server/log.txt"}}' \
    >"$E2E_ROOT/sync-server/config.json"
(cd "$E2E_ROOT/sync-server" && exec "$server_program" --in-memory --no-stdout-logs -o 127.0.0.1 \
    -p "$port" -c "$E2E_ROOT/sync-server/config.json" -d "$E2E_ROOT/sync-server") \
    >"$E2E_ROOT/sync-server/out.txt" 2>&1 &
server_pid=$!
E2E_SYNC_PIDS+=("$server_pid")
server="http://127.0.0.1:$port"
admin() { curl -sf -u admin:admin-secret -H 'Content-Type: application/json' "$@"; }
e2e_wait_until curl -sf "$server/" ||
    e2e_skip "pouchdb-server did not start: $(cat "$E2E_ROOT/sync-server/out.txt")"
database=userdb-616c696365 # "alice" in hex
# Each step says what went wrong: under set -e a bare failure would end the test in silence.
admin -X PUT "$server/_users/org.couchdb.user:alice" \
    -d '{"name": "alice", "password": "alice-password", "roles": [], "type": "user"}' >/dev/null ||
    e2e_fail "the admin could not make alice: $(tail -n 5 "$E2E_ROOT/sync-server/log.txt" 2>/dev/null)"
admin -X PUT "$server/$database" >/dev/null || e2e_fail "the admin could not make alice's database"
admin -X PUT "$server/$database/_security" \
    -d '{"members": {"names": ["alice"], "roles": []}}' >/dev/null ||
    e2e_fail "the admin could not open alice's database to her"

# --- The session bus, and gnome-keyring on it with an unlocked login keyring.
dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    >"$E2E_ROOT/session-bus.log" 2>&1 &
E2E_SYNC_PIDS+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
e2e_wait_until test -S "$XDG_RUNTIME_DIR/bus" || e2e_fail "the session bus did not start"
gnome-keyring-daemon --foreground --unlock --components=secrets <<<"e2e-keyring-password" \
    >"$E2E_ROOT/keyring.log" 2>&1 &
E2E_SYNC_PIDS+=($!)
e2e_wait_for 'dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q "boolean true"' ||
    e2e_fail "gnome-keyring did not start: $(cat "$E2E_ROOT/keyring.log")"

# The account as the program stores it.
set_account()
{
    mkdir -p "$XDG_CONFIG_HOME/Mirvo"
    printf '[General]\nmirvo.syncServerURL=%s/\nmirvo.syncUserName=%s\n' "$server" "$1" \
        >"$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"
    printf %s "$2" | secret-tool store --label="Mirvo sync account" \
        server com.mirvo.syncAccount user password type plaintext
}

# A returning user who has not been offered sync yet, with one note to back up.
offer_sync()
{
    rm -rf "$(e2e_data_folder)"
    mkdir -p "$(e2e_data_folder)"
    echo '{"hasShownWelcomeNote": true, "hasChosenDefaultTheme": true, "hasSeenOnboarding": true,
           "alwaysShowFanBubble": false}' >"$(e2e_data_folder)/preferences.json"
    jq -n '{formatVersion: 3, notes: [{id: "5A1C2E3F-4B5D-4E6F-8A7B-9C0D1E2F3A4B",
            text: "synced soon", color: "yellow", frame: [[400, 300], [320, 300]],
            isOpen: false}]}' >"$(e2e_notes_file)"
    e2e_start_mirvo
    e2e_wait_for_log "alert shown: Sync" || e2e_fail "no sync offer"
    e2e_press Return # "Enable Sync"
}

# alice's account stored and sync enabled from the launch offer, with the one note of offer_sync.
enable_sync_as_alice()
{
    set_account alice alice-password
    offer_sync
    e2e_wait_for_log "sync enable: Enable completed" || e2e_fail "enabling did not complete"
}

# stored_note ID: the note of that identifier in the notes file, or nothing.
stored_note() { jq -c --arg id "$1" '.notes[] | select((.id | ascii_upcase) == $id)' "$(e2e_notes_file)" 2>/dev/null; }

# delete_in_library LIBRARY ID: deletes the note from its card's menu in the library window,
# answering the question when one comes, and waits until the notes file no longer holds it.
delete_in_library()
{
    local card_x card_y before question=""
    read -r card_x card_y _ <<<"$(e2e_library_place_middle "$1" "card $2")"
    e2e_give_keyboard "$1"
    e2e_open_popup xdotool mousemove --window "$1" "$card_x" "$card_y" click 3
    before=$(e2e_visible_windows)
    e2e_click_menu_row "$E2E_POPUP" "Delete Note…"
    e2e_wait_for "[ -z \"\$(stored_note $2)\" ] || { question=\$(e2e_new_question_window \"\$before\"); [ -n \"\$question\" ]; }" ||
        e2e_fail "deleting neither asked nor deleted"
    if [ -n "$question" ]; then
        e2e_give_keyboard "$question"
        e2e_press Return
    fi
    e2e_wait_for "[ -z \"\$(stored_note $2)\" ]" || e2e_fail "the note $2 is still stored"
}

# paste_red_picture ID: pastes a 400 × 200 red picture (easy to find on the screen) into the
# window with the keyboard, waits until note ID stores it and its file is in place, and leaves
# the picture's identifier in $image and its stored file's name in $image_file.
paste_red_picture()
{
    command -v ffmpeg >/dev/null || e2e_fail "ffmpeg is not installed (scripts/install-deps.sh)"
    ffmpeg -loglevel error -y -f lavfi -i color=red:s=400x200 -frames:v 1 "$E2E_ROOT/red.png" ||
        e2e_fail "could not draw the picture"
    e2e_paste_png "$E2E_ROOT/red.png"
    e2e_wait_for "[ -n \"\$(picture_of $1)\" ]" || e2e_fail "no picture stored in note $1"
    image=$(picture_of "$1")
    image_file="$image.$(stored_note "$1" | jq -r '.floatingImages[0].fileExtension' | tr A-Z a-z)"
    e2e_wait_for "[ -f \"\$(e2e_data_folder)/Attachments/$image_file\" ]" ||
        e2e_fail "no file $image_file among the attachments"
}
# picture_of ID: the identifier of the first picture of note ID as stored, or nothing.
picture_of() { stored_note "$1" | jq -r '.floatingImages[0].id // empty' | tr a-z A-Z; }

# note_document ID TITLE TEXT: a note as another computer of alice's writes it (its plain fields,
# changed now).
note_document()
{
    jq -n --arg id "$1" --arg title "$2" --arg text "$3" \
        --argjson at "$(($(date +%s) - 978307200))" \
        '{_id: $id, recordType: "NoteRecord", fields: {title: {t: "string", v: $title},
          text: {t: "string", v: $text}, modifiedAt: {t: "date", v: $at}}}'
}
# as_alice ARGS…: curl as alice, JSON in and out.
as_alice() { curl -sf -u alice:alice-password -H 'Content-Type: application/json' "$@"; }
new_id() { python3 -c 'import uuid; print(str(uuid.uuid4()).upper())'; }
