#!/usr/bin/env bash
# Importing a shared note file of 500 attachments, 700 MB in all, into the running program under
# Xvfb: the file goes to it as a user's second `mirvo FILE` would. Printed are the time from the
# hand-over until the note and all 500 files are stored, and the growth of the resident memory
# over the program's settled memory before (its peak, reset just before the hand-over). The
# attachments are streamed from the zip into the store, so the growth stays under 64 MB.
#   bench/shareable_import_memory.sh [build-dir]
set -euo pipefail
build_dir=${1:-build}
attachment_count=500
total_bytes=734003200
limit_kb=$((64 * 1024))
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/../tests/e2e/lib/mirvo-e2e.sh"
E2E_TIMEOUT=${E2E_TIMEOUT:-120}
e2e_setup "$build_dir/mirvo"

# File cards of one note; the zip's entries are stored, as the program writes them.
package="$E2E_ROOT/big.mirvonote"
python3 - "$package" "$attachment_count" "$total_bytes" <<'PY'
import json, sys, uuid, zipfile
path, count, total = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
size = total // count
ids = [str(uuid.uuid4()).upper() for _ in range(count)]
note = {"id": str(uuid.uuid4()).upper(), "title": "Many files", "text": "", "color": "yellow",
        "frame": [[0, 0], [420, 360]],
        "floatingFileAttachments": [
            {"id": i, "filename": f"part {n}.bin", "fileExtension": "bin", "sizeBytes": size,
             "x": 20 + (n % 10) * 40, "y": 20 + (n // 10) * 40} for n, i in enumerate(ids)]}
manifest = {"format": "com.mirvo.sharednote", "formatVersion": 2, "appVersion": "bench (0)",
            "exportedAt": "2026-01-01T00:00:00Z", "notes": [note],
            "attachments": [{"id": i, "ext": "bin", "kind": "file", "bytes": size} for i in ids]}
chunk = bytes(1 << 20)
with zipfile.ZipFile(path, "w") as archive:
    archive.writestr("manifest.json", json.dumps(manifest, sort_keys=True),
                     compress_type=zipfile.ZIP_DEFLATED)
    for i in ids:
        with archive.open(f"attachments/{i}.bin", "w", force_zip64=False) as entry:
            left = size
            while left:
                entry.write(chunk[:min(left, len(chunk))])
                left -= min(left, len(chunk))
PY
echo "package: $(stat -c %s "$package") bytes, $attachment_count attachments of $((total_bytes / attachment_count)) bytes"

attachments="$(e2e_data_folder)/Attachments"
stored_files() { find "$attachments" -maxdepth 1 -type f -name '*.bin' 2>/dev/null | wc -l; }
status_kb() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_wait_until_files_settle
before_kb=$(status_kb "$MIRVO_PID" VmRSS)
# Resets the peak to the memory in use now.
echo 5 >"/proc/$MIRVO_PID/clear_refs"
started=$(e2e_now_us)
timeout "$E2E_TIMEOUT" "$build_dir/mirvo" "$package" >>"$MIRVO_LOG" 2>&1 ||
    e2e_fail "the second mirvo did not hand the file over"
e2e_wait_for '[ "$(stored_files)" -eq '"$attachment_count"' ] && [ "$(e2e_note_count)" -eq 1 ]' ||
    e2e_fail "the import stored $(stored_files) files and $(e2e_note_count) notes"
finished=$(e2e_now_us)
e2e_wait_for_window '^Mirvo note: Many files' >/dev/null
peak_kb=$(status_kb "$MIRVO_PID" VmHWM)
growth_kb=$((peak_kb - before_kb))
echo "import: $(((finished - started) / 1000)) ms; resident memory $((before_kb / 1024)) MB before, peak $((peak_kb / 1024)) MB, growth $((growth_kb / 1024)) MB (limit 64 MB)"
e2e_stop_mirvo TERM
[ "$growth_kb" -lt "$limit_kb" ] || e2e_fail "the import grew the resident memory by $((growth_kb / 1024)) MB"
echo "PASS"
