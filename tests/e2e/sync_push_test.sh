#!/usr/bin/env bash
# A note typed with sync on reaches the server: once typing stops, the document named by the
# note's identifier holds a "NoteRecord" with the typed text and its "payload" file, checked
# with curl as alice; more typing updates the same document to a new revision. A picture pasted
# into it becomes a "FileAttachment" document of its own holding the stored file's bytes;
# deleting the note from the library deletes both documents.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray
source "$(dirname "$0")/lib/sync-e2e.sh"

enable_sync_as_alice

e2e_new_note_with_keyboard
xdotool type --delay 40 "Groceries"
e2e_wait_until jq -e '.notes[] | select(.text == "Groceries")' "$(e2e_notes_file)" >/dev/null ||
    e2e_fail "the typed note was not saved"
id=$(jq -r '.notes[] | select(.text == "Groceries") | .id' "$(e2e_notes_file)")
alice_document() { curl -sf -u alice:alice-password "$server/$database/$id"; }
document_text_is()
{
    alice_document | jq -e --arg text "$1" \
        '.recordType == "NoteRecord" and .fields.text.v == $text and (._attachments | has("payload"))' \
        >/dev/null
}
typed_at=$(e2e_now_us)
e2e_wait_until document_text_is "Groceries" ||
    e2e_fail "the note is not on the server: $(alice_document)"
elapsed_ms=$((($(e2e_now_us) - typed_at) / 1000))
[ "$elapsed_ms" -lt 10000 ] || e2e_fail "the note took ${elapsed_ms} ms to reach the server"
revision=$(alice_document | jq -r ._rev)

xdotool type --delay 40 " and milk"
e2e_wait_until document_text_is "Groceries and milk" ||
    e2e_fail "the edit did not reach the server: $(alice_document)"
[ "$(alice_document | jq -r ._rev)" != "$revision" ] || e2e_fail "the document kept its revision"

paste_red_picture "$id"
stored="$(e2e_data_folder)/Attachments/$image_file"
file_document() { curl -sf -u alice:alice-password "$server/$database/$image"; }
file_uploaded()
{
    file_document | jq -e --arg note "$id" '.recordType == "FileAttachment" and
        .fields.noteID.v == $note and (._attachments | has("bytes"))' >/dev/null &&
        curl -sf -u alice:alice-password "$server/$database/$image/bytes" | cmp -s - "$stored"
}
e2e_wait_until file_uploaded || e2e_fail "the picture is not on the server: $(file_document)"

e2e_open_library
delete_in_library "$E2E_LIBRARY" "$id"
e2e_wait_for '! alice_document >/dev/null && ! file_document >/dev/null' ||
    e2e_fail "the server still holds the note or its picture"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
