#!/usr/bin/env bash
# Two computers on one sync account: two Mirvo processes with data, settings and caches of
# their own, against one pouchdb-server, both with sync enabled from the launch offer. A types
# "Groceries" into a new note; within 20 s B holds a note "Groceries". A pastes a red picture
# into it: B receives the same file, and the note opened from B's library shows the picture.
# B deletes it from its library; A's note goes to Recently Deleted (its index.json lists it) and leaves notes.json.
# Then both change A's first note while B is away (not running; each change written into the
# computer's notes file while it is stopped, dated later than what it last exchanged): A comes
# back first, B after it; both then hold the note with A's text and a "Groceries (Conflict Copy)"
# with B's, and B's library shows the conflict banner until the copy's window is opened.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
e2e_start_tray
source "$(dirname "$0")/lib/sync-e2e.sh"
source "$(dirname "$0")/lib/two-computers.sh"

deleted_index() { echo "$(e2e_data_folder)/RecentlyDeleted/index.json"; }

enable_sync_on_both

use_computer a
e2e_new_note_with_keyboard
xdotool type --delay 40 "Groceries"
e2e_wait_for '[ -n "$(note_with_text Groceries)" ]' || e2e_fail "A did not save the typed note"
id=$(note_with_text Groceries)
typed_at=$(e2e_now_us)

use_computer b
e2e_wait_for "[ \"\$(note_with_text Groceries)\" = $id ]" || e2e_fail "B did not receive Groceries"
elapsed_ms=$((($(e2e_now_us) - typed_at) / 1000))
[ "$elapsed_ms" -lt 20000 ] || e2e_fail "Groceries took ${elapsed_ms} ms to reach B"

# A pastes a picture into it; B's copy shows it.
use_computer a
e2e_give_keyboard "$E2E_NOTE"
e2e_focus_note_text "$E2E_NOTE"
paste_red_picture "$id"
a_file="$(e2e_data_folder)/Attachments/$image_file"

use_computer b
b_file="$(e2e_data_folder)/Attachments/$image_file"
e2e_wait_for "[ \"\$(picture_of $id)\" = $image ] && cmp -s \"$a_file\" \"$b_file\"" ||
    e2e_fail "B did not receive the picture: $(stored_note "$id" | jq -c .floatingImages)"
e2e_open_library
library=$E2E_LIBRARY
# The card's picture takes clicks of its own: the double click goes to its title, at the top.
e2e_wait_for "e2e_launch_log | grep -qF -- 'library $library card $id at '" || e2e_fail "B's library logged no card"
card=$(e2e_launch_log | grep -F -- "library $library card $id at " | tail -n 1)
read -r card_x card_y _ <<<"${card##* at }"
e2e_give_keyboard "$library"
xdotool mousemove --window "$library" $((card_x + 40)) $((card_y + 16)) click --repeat 2 --delay 80 1
# B's only open note.
b_note=$(e2e_wait_for_window '^Mirvo note: ')
e2e_wait_for '[ -n "$(e2e_color_box "$b_note" 255 0 0 60)" ]' || e2e_fail "B's Groceries does not show the picture"
e2e_give_keyboard "$b_note"
e2e_press ctrl+w
e2e_wait_for '[ -z "$(e2e_windows_named "^Mirvo note: ")" ]' || e2e_fail "B's Groceries did not close"

# B deletes it from its library.
delete_in_library "$library" "$id"

use_computer a
e2e_wait_for "jq -e --arg id $id '[.entries[].id | ascii_upcase] | index(\$id)' \"\$(deleted_index)\" >/dev/null 2>&1" ||
    e2e_fail "A's Groceries is not in Recently Deleted: $(cat "$(deleted_index)" 2>/dev/null)"
[ -z "$(note_with_text Groceries)" ] || e2e_fail "A still lists Groceries among its notes"

# change_note_while_stopped TEXT SECONDS: the shared note gets the title Groceries and TEXT,
# dated SECONDS later than it was.
shared=5A1C2E3F-4B5D-4E6F-8A7B-9C0D1E2F3A4B
change_note_while_stopped()
{
    local notes
    notes=$(e2e_notes_file)
    jq --arg id "$shared" --arg text "$1" --argjson later "$2" '.notes |= map(
        if (.id | ascii_upcase) == $id then .title = "Groceries" | .text = $text |
            .modifiedAt += $later | .contentEditedAt = .modifiedAt else . end)' \
        "$notes" >"$notes.new" && mv "$notes.new" "$notes"
}
texts_titled() { jq -r --arg title "$1" '[.notes[] | select(.title == $title) | .text] | sort | join("|")' "$(e2e_notes_file)" 2>/dev/null; }
server_text() { curl -sf -u alice:alice-password "$server/$database/$shared" | jq -r .fields.text.v; }

use_computer b
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "B ended with status $MIRVO_EXIT_STATUS"
change_note_while_stopped "Groceries from B" 30
use_computer a
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "A ended with status $MIRVO_EXIT_STATUS"
change_note_while_stopped "Groceries from A" 60
e2e_start_mirvo
e2e_wait_for '[ "$(server_text)" = "Groceries from A" ]' || e2e_fail "A's change did not reach the server: $(server_text)"

use_computer b
e2e_start_mirvo
e2e_wait_for '[ "$(texts_titled "Groceries (Conflict Copy)")" = "Groceries from B" ]' ||
    e2e_fail "B kept no conflict copy: $(jq -c '[.notes[] | {title, text}]' "$(e2e_notes_file)")"
[ "$(texts_titled Groceries)" = "Groceries from A" ] || e2e_fail "B's note is not A's version: $(texts_titled Groceries)"
use_computer a
e2e_wait_for '[ "$(texts_titled "Groceries (Conflict Copy)")" = "Groceries from B" ]' ||
    e2e_fail "A did not receive B's conflict copy"
[ "$(texts_titled Groceries)" = "Groceries from A" ] || e2e_fail "A's note changed: $(texts_titled Groceries)"

use_computer b
e2e_open_library
library=$E2E_LIBRARY
e2e_wait_for_log "library conflict banner shown: 1 copies"
# Drawn without a compositor: a light card with the accent symbol at its left, and its shadow
# below it, darker right under its edge than a little further down.
banner_drawn()
{
    local place
    place=$(e2e_launch_log | grep -F "library $library row \"conflict banner\" at " | tail -n 1)
    [ -n "$place" ] && xwd -id "$library" -silent >"$E2E_ROOT/banner.xwd" || return 1
    # shellcheck disable=SC2086
    python3 - "$E2E_ROOT/banner.xwd" ${place##* at } <<'PY'
import sys
from xwd import Screenshot, luma
shot = Screenshot(sys.argv[1])
x, y, width, height = map(int, sys.argv[2:6])
bottom = y + height
shade = luma(shot.rgb(x + 40, bottom + 12)) - luma(shot.rgb(x + 40, bottom + 2))
fill = luma(shot.rgb(x + 6, y + height // 2))
accent = any(g > r + 30 and b > r + 30 for r, g, b in
             (shot.rgb(i, j) for i in range(x + 10, x + 36) for j in range(y, bottom)))
sys.exit(0 if shade >= 4 and fill > 200 and accent else 1)
PY
}
e2e_wait_for banner_drawn || e2e_fail "the conflict banner is not drawn as a shadowed light card"
# Opening the copy's window is seeing it: the banner goes and the notice is forgotten.
copy=$(jq -r '.notes[] | select(.title == "Groceries (Conflict Copy)") | .id' "$(e2e_notes_file)")
grep -qi "unacknowledgedConflictCopyIDs=.*$copy" "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini" ||
    e2e_fail "B keeps no notice of its copy"
read -r card_x card_y _ <<<"$(e2e_library_place_middle "$library" "card $copy")"
e2e_give_keyboard "$library"
xdotool mousemove --window "$library" "$card_x" "$card_y" click 1
e2e_press Return
e2e_wait_for "[ -n \"\$(e2e_note_window_titled 'Groceries (Conflict Copy)')\" ]" ||
    e2e_fail "Return opened no window of the copy"
e2e_wait_for_log "library conflict banner hidden"
e2e_wait_for '! grep -q unacknowledgedConflictCopyIDs "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"' ||
    e2e_fail "the opened copy is still listed: $(grep unacknowledged "$XDG_CONFIG_HOME/Mirvo/Mirvo.ini")"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "B ended with status $MIRVO_EXIT_STATUS"
use_computer a
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "A ended with status $MIRVO_EXIT_STATUS"
echo "PASS"
