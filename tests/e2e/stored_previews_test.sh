#!/usr/bin/env bash
# Three seconds after a launch every note whose stored preview is missing has one in
# notes.json: its body, its RTF with the version marker and the version it was made for; the
# next launch finds them current and writes nothing.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"

e2e_start_mirvo
e2e_wait_for_log "Mirvo launched"
e2e_new_note_with_keyboard
xdotool type --delay 20 "Trip plans"
e2e_wait_for '[ "$(jq -r ".notes[0].text" "$(e2e_notes_file)")" = "Trip plans" ]' ||
    e2e_fail "the typed text was not saved"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
# The note typed after this launch's warm-up may or may not have one; the next launch decides.
jq -e '.notes[0] | has("previewGeneratedAt") and .previewGeneratedAt == .modifiedAt' \
    "$(e2e_notes_file)" >/dev/null && stale_at_second_launch=0 || stale_at_second_launch=1

launched=$(e2e_now_us)
e2e_start_mirvo
e2e_wait_for_log "launch preview warm-up: $stale_at_second_launch of 1 notes stale"
waited_us=$(($(e2e_now_us) - launched))
[ "$waited_us" -ge 2500000 ] || e2e_fail "the warm-up ran $waited_us µs after the launch"
preview_ready='jq -e ".notes[0] | .previewBodyText == \"Trip plans\" and
    .previewGeneratedAt == .modifiedAt and (.previewAttributedRTF | type == \"string\")" \
    "$(e2e_notes_file)" >/dev/null'
e2e_wait_for "$preview_ready" || e2e_fail "notes.json holds no current preview: $(jq -c '.notes[0]' "$(e2e_notes_file)")"
jq -r '.notes[0].previewAttributedRTF' "$(e2e_notes_file)" | base64 -d | grep -qF MirvoPreviewLinks1 ||
    e2e_fail "the stored RTF carries no version marker"
fields=$(jq -c '.notes[0] | [.previewBodyText, .previewAttributedRTF, .previewGeneratedAt, .modifiedAt]' \
    "$(e2e_notes_file)")
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the second SIGTERM"

e2e_start_mirvo
e2e_wait_for_log "launch preview warm-up: 0 of 1 notes stale"
# The launch itself still stamps when the open note was last viewed.
e2e_wait_until_files_settle
[ "$(jq -c '.notes[0] | [.previewBodyText, .previewAttributedRTF, .previewGeneratedAt, .modifiedAt]' \
    "$(e2e_notes_file)")" = "$fields" ] || e2e_fail "the third launch changed the stored preview"
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the third SIGTERM"
echo "PASS"
