#!/usr/bin/env bash
# The Full Picture opened with Alt+F from a note that has the keyboard, and closed again with
# Alt+F, gives the keyboard back to that note: first a loose note, then the note of a stack
# (Ctrl+Alt+S) that holds it. The note comes back without its caret, as after any other window
# had the keyboard; Return gives its text the keyboard, and what is typed then lands in the
# note's text on disk.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager

id_one=6F1D2A3B-0000-4000-8000-0000000000A1
id_two=6F1D2A3B-0000-4000-8000-0000000000A2
id_three=6F1D2A3B-0000-4000-8000-0000000000A3
e2e_open_three_notes "$id_one" "$id_two" "$id_three"
windows=("$one" "$two" "$three")

# round WINDOW KEYS: the overview opens and closes over the note with the keyboard, which gets
# it back; Return and KEYS typed then land in that note.
round()
{
    local note=$1 overview
    e2e_toggle_full_picture alt+f
    overview=$(e2e_wait_for_window '^Mirvo Full Picture$')
    e2e_wait_for_keyboard "$overview"
    e2e_toggle_full_picture alt+f
    e2e_wait_for "! e2e_window_shown $overview" || e2e_fail "the Full Picture stayed"
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $note ]" ||
        e2e_fail "the keyboard went to $(xdotool getwindowfocus) ($(xdotool getwindowname "$(xdotool getwindowfocus)" 2>/dev/null)), not back to the note $note"
    e2e_press Return
    xdotool type --delay 40 "$2"
}
text_of() { jq -r --arg id "$1" '.notes[] | select(.id == $id) | .text' "$(e2e_notes_file)"; }
id_of()
{
    case $1 in
    "$one") echo "$id_one" ;; "$two") echo "$id_two" ;; "$three") echo "$id_three" ;;
    esac
}

e2e_give_keyboard "$two"
round "$two" "qz"
e2e_wait_for "text_of $id_two | grep -q qz" || e2e_fail "the loose note holds \"$(text_of "$id_two")\""

e2e_press ctrl+alt+s
lefts() { local w; for w in "${windows[@]}"; do e2e_window_geometry "$w" | cut -d' ' -f1; done; }
e2e_wait_for '[ "$(lefts | sort -u | wc -l)" -eq 1 ]' || e2e_fail "the notes were not stacked"
for w in "${windows[@]}"; do e2e_wait_for_window_at_rest "$w"; done
# The stack gives the keyboard to the member it chooses.
key_note()
{
    local w focus
    focus=$(xdotool getwindowfocus)
    for w in "${windows[@]}"; do [ "$focus" != "$w" ] || echo "$w"; done
}
e2e_wait_for '[ -n "$(key_note)" ]' || e2e_fail "no member of the stack has the keyboard"
member=$(key_note)
round "$member" "vx"
e2e_wait_for "text_of $(id_of "$member") | grep -q vx" ||
    e2e_fail "the stacked note holds \"$(text_of "$(id_of "$member")")\""

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
