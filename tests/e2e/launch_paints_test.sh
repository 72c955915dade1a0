#!/usr/bin/env bash
# Twenty notes open at launch, overlapping down the screen: once the launch has gone idle,
# each window has been painted once. The pointer stays in a corner no note covers; a note that
# took the keyboard may paint again, its caret blinking.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
source "$(dirname "$0")/../../bench/lib/seed-notes.sh"
e2e_setup "$1"

open_notes=20
bench_seed_notes 60 "$open_notes" "$(e2e_notes_file)"
xdotool mousemove 1430 890

QT_LOGGING_RULES="com.mirvo.app.Startup.info=true" e2e_start_mirvo
e2e_wait_for_note_windows "$open_notes"
e2e_wait_for_log "leftover temporary files swept"
painted() { e2e_launch_log | grep -oE 'note window painted: [0-9a-f-]+' | sort -u | wc -l; }
e2e_wait_for "[ \"\$(painted)\" -eq $open_notes ]"
# What the launch put off (a fade, a later layout) has had time to paint: there is no line to
# wait for when nothing more comes.
sleep 1
repainted=$(e2e_launch_log | grep -oE 'note window painted: [0-9a-f-]+ \(paint [2-9]' |
    grep -oE '[0-9a-f]{8}-[0-9a-f-]+' | sort -u || true)
# A note whose text took the keyboard (the window system may give it to the note shown first)
# paints its blinking caret.
allowed=0
! e2e_launch_log_has "note text took the keyboard" || allowed=1
[ "$(printf '%s' "$repainted" | grep -c . || true)" -le "$allowed" ] ||
    e2e_fail "windows painted more than once at launch: $repainted"
e2e_stop_mirvo TERM
echo "PASS: $open_notes windows, one paint each"
