#!/usr/bin/env bash
# A quick jot in the Fan View is read for a reminder. In Berlin under an English locale,
# "Dentist tomorrow at 9am" offers one and Return takes it: the note keeps a reminder at 09:00
# tomorrow. Started again under a German locale, "Zahnarzt morgen um 14.30" gives 14:30 tomorrow.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
export TZ=Europe/Berlin

jq -n '{formatVersion: 3, notes: [
        {id: "5A1D2C41-7A3D-4F19-9E62-1C8D4A7B3F61", text: "Errands", color: "yellow",
         frame: [[200, 120], [250, 200]], isOpen: true, lastViewedAt: 700000002}]}' \
    >"$(e2e_notes_file)"

# Seconds since 2001 of that wall-clock time tomorrow in Berlin.
tomorrow_at() { echo $(( $(date -d "tomorrow $1" +%s) - 978307200 )); }
# The whole seconds of the reminders of the note whose text holds the word, as stored.
stored_reminders() {
    jq -r --arg word "$1" '.notes[] | select(.text | contains($word)) | .reminders[].nextFireDate | floor' \
        "$(e2e_notes_file)" 2>/dev/null || true
}
jot_with_reminder() {
    local text=$1 word=$2 at=$3
    local note overview expected before
    note=$(e2e_wait_for_window '^Mirvo note: Errands$')
    e2e_wait_for_window_at_rest "$note"
    e2e_give_keyboard "$note"
    e2e_toggle_full_picture alt+f
    overview=$(e2e_wait_for_window '^Mirvo Full Picture$')
    e2e_wait_for_window_at_rest "$overview"
    e2e_wait_for_keyboard "$overview"
    expected=$(tomorrow_at "$at")
    before=$(stored_reminders "$word" | grep -c . || true)
    xdotool type --delay 40 "$text"
    # The first Return offers the reminder, the second takes it.
    e2e_press Return
    e2e_press Return
    e2e_wait_for '[ "$(stored_reminders "$word" | grep -c .)" -gt "$before" ]' ||
        e2e_fail "\"$text\" left no reminder: $(jq -c '.notes[] | {text, reminders}' "$(e2e_notes_file)")"
    stored_reminders "$word" | grep -qx "$expected" ||
        e2e_fail "\"$text\" fires at $(stored_reminders "$word" | tr '\n' ' '), not $at tomorrow ($expected)"
}

export LANG=en_US.UTF-8 LC_ALL=
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
jot_with_reminder "Dentist tomorrow at 9am" Dentist 09:00
e2e_stop_mirvo TERM

export LANG=de_DE.UTF-8
e2e_start_mirvo
e2e_wait_for_log "window manager started: 1 notes, 1 open"
jot_with_reminder "Zahnarzt morgen um 14.30" Zahnarzt 14:30
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
echo "PASS"
