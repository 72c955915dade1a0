#!/usr/bin/env bash
# A folder copied in the file manager and pasted into a note with Ctrl+V becomes one floating
# file attachment, "Photos.zip", whose stored file unzips to the folder's files.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"

photos="$E2E_ROOT/user/Photos"
mkdir -p "$photos"
printf 'first photo' >"$photos/one.jpg"
printf 'second photo, a little longer' >"$photos/two.jpg"

e2e_start_with_new_note

# xclip stays behind as the clipboard's owner until the display ends; its parting words are noise.
printf 'file://%s\r\n' "$photos" | xclip -selection clipboard -t text/uri-list 2>/dev/null
e2e_wait_for "xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx text/uri-list" ||
    e2e_fail "the folder is not on the clipboard"
xdotool key --delay 80 ctrl+v

stored_files() {
    jq -r '[.. | objects | .floatingFileAttachments? // empty | .[] | "\(.filename) \(.id)"] |
        join(",")' "$(e2e_notes_file)" 2>/dev/null
}
e2e_wait_for "stored_files | grep -q '^Photos.zip [0-9A-F-]*$'" ||
    e2e_fail "no file attachment stored: '$(stored_files)'"
attachment="$(e2e_data_folder)/Attachments/$(stored_files | cut -d' ' -f2).zip"
[ -f "$attachment" ] || e2e_fail "the stored file is missing: $attachment"

entries=$(python3 - "$attachment" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    print(",".join(sorted(f"{i.filename}={archive.read(i).decode()}"
                          for i in archive.infolist() if not i.is_dir())))
PY
)
[ "$entries" = "Photos/one.jpg=first photo,Photos/two.jpg=second photo, a little longer" ] ||
    e2e_fail "the archive holds '$entries'"
# The temporary archive went with the import.
[ -z "$(ls -A "$XDG_CACHE_HOME/Mirvo/tmp" 2>/dev/null)" ] ||
    e2e_fail "temporary files left: $(ls -A "$XDG_CACHE_HOME/Mirvo/tmp")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
