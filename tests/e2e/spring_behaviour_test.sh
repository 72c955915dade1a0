#!/usr/bin/env bash
# Three notes collapse with their rail chips into a Spring that waits behind a pill at the
# bottom-left edge: with the pointer in the middle of the screen no Spring window is mapped.
# Resting the pointer on the pill maps the anchor and its three bubbles; the pointer back in the
# middle folds them away within 4 s and the pill returns. Revealed again, the anchor's
# "Hide Spring" > "1 Hour" takes every Spring window and the pill away and keeps the end, an
# hour ahead, in stacks.json; after a relaunch the Spring is still hidden.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
middle() { xdotool mousemove 720 450; }
middle

# The fan bubble would head the Spring's column; the column here is the notes' alone.
jq -n '{hasShownWelcomeNote: true, alwaysShowFanBubble: false}' >"$(e2e_data_folder)/preferences.json"
note_id() { printf '0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E%02d' "$1"; }
# Clear of the left edge's pills and of the Spring's column.
jq -n --arg a "$(note_id 1)" --arg b "$(note_id 2)" --arg c "$(note_id 3)" \
    '{formatVersion: 3, notes: [
        {id: $a, text: "n1", color: "yellow", frame: [[300, 560], [220, 180]], isOpen: true},
        {id: $b, text: "n2", color: "yellow", frame: [[600, 560], [220, 180]], isOpen: true},
        {id: $c, text: "n3", color: "yellow", frame: [[900, 560], [220, 180]], isOpen: true}]}' \
    >"$(e2e_notes_file)"

anchors() { e2e_windows_named '^Mirvo Spring$'; }
mirrors() { e2e_windows_named '^Mirvo Spring mirror$'; }
pills() { e2e_windows_named '^Mirvo reveal pill$'; }
# Every mapped window of the Spring: its anchor, mirrors and bubbles.
spring_windows() { { anchors; mirrors; e2e_note_bubbles; } | paste -sd' '; }
spring_gone() { [ -z "$(spring_windows)" ]; }
# The program's shown popup menus: untitled windows the window manager does not manage, other
# than tooltips.
menus()
{
    local window
    for window in $(e2e_windows_named '^Mirvo$'); do
        xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        [[ "$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null)" == *_NET_WM_WINDOW_TYPE_TOOLTIP* ]] ||
            echo "$window"
    done
    return 0
}
menu_count() { menus | wc -l; }

# The one pill mapped, at the left edge of the screen's lower half: its id goes to pill.
pill_at_bottom_left()
{
    local x _y _w _h bottom
    pill=$(pills)
    [ "$(wc -w <<<"$pill")" -eq 1 ] || return 1
    read -r x _y _w _h <<<"$(e2e_window_geometry "$pill")"
    read -r _ bottom <<<"$(e2e_window_place "$pill")"
    [ "$x" -le 10 ] && [ "$bottom" -ge 0 ] && [ "$bottom" -lt 450 ]
}
wait_for_pill_alone()
{
    e2e_wait_for 'spring_gone && pill_at_bottom_left' ||
        e2e_fail "$1: Spring windows mapped: '$(spring_windows)'; pills:" \
                 "$(for p in $(pills); do e2e_window_geometry "$p"; done | paste -sd,)"
}
# Rests the pointer on the pill until the anchor and the three bubbles map; the anchor's id goes
# to anchor.
reveal()
{
    local x y w h
    read -r x y w h <<<"$(e2e_window_geometry "$pill")"
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    e2e_wait_for 'anchor=$(anchors); [ -n "$anchor" ] && [ "$(e2e_note_bubbles | wc -l)" -eq 3 ]' ||
        e2e_fail "resting on the pill did not reveal the Spring: anchor '$(anchors)'," \
                 "bubbles at: $(e2e_bubble_places_line)"
    e2e_wait_for_window_at_rest "$anchor"
}
# snoozedUntil in stacks.json as Unix seconds; stored as seconds since 2001 or as ISO 8601.
snoozed_until()
{
    local value
    value=$(jq -r '.spring.snoozedUntil // empty' "$(e2e_stacks_file)" 2>/dev/null)
    [ -n "$value" ] || return 1
    if [[ "$value" =~ ^-?[0-9.]+$ ]]; then
        awk -v s="$value" 'BEGIN { printf "%d\n", s + 978307200 }'
    else
        date -d "$value" +%s
    fi
}

e2e_start_mirvo
e2e_wait_for_log "window manager started: 3 notes, 3 open"
e2e_wait_for_note_windows 3 || e2e_fail "the three notes did not open: $(e2e_note_windows | wc -l) did"
for n in 1 2 3; do e2e_wait_for_window_at_rest "$(e2e_note_window_titled "n$n")"; done

# 1. Behind its pill: nothing of the Spring mapped with the pointer in the middle.
for n in 1 2 3; do e2e_collapse_note "n$n" 720 450; done
pill=""
wait_for_pill_alone "the collapsed notes left no lone pill"

# 2. Resting on the pill reveals the Spring; leaving it folds the Spring back behind the pill.
reveal
middle
E2E_TIMEOUT=4 e2e_wait_for 'spring_gone && pill_at_bottom_left' ||
    e2e_fail "4 s after the pointer left, Spring windows mapped: '$(spring_windows)', pills: '$(pills)'"

# 3. Revealed again, "Hide Spring" > "1 Hour" from the anchor's menu: the menu's first row opens
# the submenu, whose second row is the hour.
reveal
asked_at=$(date +%s)
xdotool mousemove --window "$anchor" 27 41 click 3
e2e_wait_for '[ "$(menu_count)" -eq 1 ]' || e2e_fail "the right click on the anchor opened no menu"
e2e_wait_for_window_at_rest "$(menus)"
xdotool key Down Right
e2e_wait_for '[ "$(menu_count)" -eq 2 ]' || e2e_fail "\"Hide Spring\" opened no submenu"
xdotool key Down Return
e2e_wait_for '[ "$(menu_count)" -eq 0 ]' || e2e_fail "the menus stayed open after the choice"
e2e_wait_for 'spring_gone && [ -z "$(pills)" ]' ||
    e2e_fail "hidden for an hour, Spring windows mapped: '$(spring_windows)', pills: '$(pills)'"
an_hour_ahead()
{
    local end
    end=$(snoozed_until) || return 1
    [ "$end" -ge $((asked_at + 3600 - 1)) ] && [ "$end" -le $(($(date +%s) + 3600 + 1)) ]
}
e2e_wait_for an_hour_ahead ||
    e2e_fail "stacks.json does not keep the end an hour ahead of $asked_at: $(e2e_stacks)"
snooze_end=$(snoozed_until)

# 4. The relaunch keeps it hidden until then.
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_log "Spring restored: 3 members, 0 pinned"
e2e_wait_for_log "window manager started"
e2e_wait_for 'spring_gone && [ -z "$(pills)" ]' ||
    e2e_fail "after the relaunch Spring windows mapped: '$(spring_windows)', pills: '$(pills)'"
[ "$(snoozed_until)" = "$snooze_end" ] || e2e_fail "the relaunch changed the end: $(e2e_stacks)"

e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after the second SIGTERM"
echo "PASS"
