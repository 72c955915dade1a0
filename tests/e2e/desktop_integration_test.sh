#!/usr/bin/env bash
# Installed into a temporary prefix, Mirvo's launcher entry validates, a shared note file is known
# by its type, and a mirvo link opened through the desktop reaches the running program and shows
# the closed note it names.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

for tool in desktop-file-validate update-mime-database xdg-mime xdg-open gio; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/install-deps.sh)"
done

prefix="$E2E_ROOT/prefix"
cmake --install "$(dirname "$MIRVO_BINARY")" --prefix "$prefix" >"$E2E_ROOT/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(cat "$E2E_ROOT/install.log")"
[ -x "$prefix/bin/mirvo" ] || e2e_fail "no bin/mirvo in the prefix"
[ -f "$prefix/share/icons/hicolor/scalable/apps/mirvo.svg" ] || e2e_fail "no hicolor icon"
[ -f "$prefix/share/mime/packages/mirvo.xml" ] || e2e_fail "no mime package"
desktop-file-validate "$prefix/share/applications/mirvo.desktop" ||
    e2e_fail "the launcher entry does not validate"

# Registered in the prefix only, as a desktop without its own session would see it.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID BROWSER
export XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share"
export PATH="$prefix/bin:$PATH"
update-mime-database "$prefix/share/mime"
xdg-mime default mirvo.desktop x-scheme-handler/mirvo application/x-mirvonote
[ "$(xdg-mime query default x-scheme-handler/mirvo)" = mirvo.desktop ] ||
    e2e_fail "mirvo links are not handed to mirvo.desktop"

printf 'PK\003\004' >"$E2E_ROOT/a.mirvonote"
# Read whole first: grep -q leaving early would fail the pipe under pipefail.
info=$(gio info "$E2E_ROOT/a.mirvonote")
grep -q 'standard::content-type: application/x-mirvonote' <<<"$info" ||
    e2e_fail "gio does not name application/x-mirvonote: $info"

# One closed note.
id="4C8D2E1F-7A6B-4C5D-9E8F-0A1B2C3D4E5F"
mkdir -p "$(e2e_data_folder)"
jq -n --arg id "$id" '{formatVersion: 3, notes: [{id: $id, text: "Linked", color: "blue",
        frame: [[240, 220], [300, 260]], isOpen: false}]}' >"$(e2e_notes_file)"

MIRVO_BINARY="$prefix/bin/mirvo"
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 0 open"
[ -z "$(e2e_note_windows)" ] || e2e_fail "a note window before the link was opened"

link="mirvo://note/${id,,}"
timeout "$E2E_TIMEOUT" xdg-open "$link" >"$E2E_ROOT/xdg-open.log" 2>&1 ||
    e2e_fail "xdg-open failed: $(cat "$E2E_ROOT/xdg-open.log")"
e2e_wait_for_log "hand-off received: 1 arguments"
e2e_wait_for_window '^Mirvo note: ' >/dev/null
e2e_wait_for '[ "$(jq ".notes[0].isOpen" "$(e2e_notes_file)")" = true ]' ||
    e2e_fail "the linked note was not saved as open"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
