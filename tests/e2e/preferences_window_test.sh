#!/usr/bin/env bash
# The fan bubble's "Fan Settings…" opens the preferences window on the Fan & Spring tab. The
# Desktop Spring switched off there and the General tab chosen, the window glides to General's
# height and preferences.json holds the Spring off, also after a relaunch. Ctrl+, from a note
# opens the same window; closed on another tab, it opens again on General.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
e2e_start_window_manager
far_away() { xdotool mousemove 700 300; }
far_away

note_id=0B7E3D1A-5C2F-4E8B-9A61-2D4F6B8C0E01
jq -n '{hasShownWelcomeNote: true, springEnabled: true, alwaysShowFanBubble: true,
        fanBubbleCorner: "bottomLeft"}' >"$(e2e_data_folder)/preferences.json"
jq -n --arg a "$note_id" '{formatVersion: 3, notes: [
        {id: $a, text: "note", color: "yellow", frame: [[600, 400], [260, 200]], isOpen: true}]}' \
    >"$(e2e_notes_file)"
preferences() { cat "$(e2e_data_folder)/preferences.json"; }
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Titled after its tab, with the program's name after it.
prefs_window() { e2e_windows_named '^(Note Design|General|Fan & Spring|Appearance|Displays|Shortcuts|Advanced|About)( — Mirvo)?$' | head -n 1; }
prefs_title() { xdotool getwindowname "$(prefs_window)" 2>/dev/null | sed 's/ — Mirvo$//'; }
height_of() { e2e_window_geometry "$1" | cut -d' ' -f4; }
# The program's shown popup menus: untitled override-redirect windows other than tooltips.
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
# The centres "x y" of the switches that are on, in the window's right margin, top to bottom:
# their track is the tab's accent, the only saturated colour there.
switches_on()
{
    xwd -id "$1" -silent >"$E2E_ROOT/prefs.xwd"
    python3 - "$E2E_ROOT/prefs.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
def saturated(x, y):
    r, g, b = shot.rgb(x, y)
    return max(r, g, b) - min(r, g, b) > 50
columns = range(max(0, shot.width - 130), shot.width - 40)
rows = [y for y in range(80, shot.height) if sum(saturated(x, y) for x in columns) >= 12]
runs, start, last = [], None, None
for y in rows:
    if start is None or y != last + 1:
        if start is not None:
            runs.append((start, last))
        start = y
    last = y
if start is not None:
    runs.append((start, last))
for top, bottom in runs:
    if bottom - top < 8:
        continue
    xs = [x for x in columns if saturated(x, (top + bottom) // 2)]
    print((min(xs) + max(xs)) // 2, (top + bottom) // 2)
PY
}
# switches_on_are COUNT WINDOW
switches_on_are() { [ "$(switches_on "$2" | wc -l)" -eq "$1" ]; }
# The tab bar's buttons: 78 points wide, 4 apart, centred in the window, 5 below its top.
click_tab()
{
    local width
    width=$(e2e_window_geometry "$1" | cut -d' ' -f3)
    xdotool mousemove --window "$1" $(((width - 8 * 78 - 7 * 4) / 2 + $2 * 82 + 39)) 32 click 1
}

e2e_start_mirvo
e2e_wait_for_note_windows 1 || e2e_fail "the note did not open"

# The bubble waits behind its pill at the bottom-left edge; resting on the pill brings it out.
bubble="" pill=""
e2e_wait_for 'bubble=$(e2e_made_windows_named "^Mirvo fan bubble$" | head -n 1)
              pill=$(e2e_windows_named "^Mirvo reveal pill$" | head -n 1)
              [ -n "$bubble" ] && [ -n "$pill" ]' || e2e_fail "no fan bubble behind a pill"
e2e_wait_for_window_at_rest "$pill"
read -r x y w h <<<"$(e2e_window_geometry "$pill")"
xdotool mousemove $((x + w / 2)) $((y + h / 2))
e2e_wait_for 'shown "$bubble"' || e2e_fail "resting on the pill did not bring the bubble out"
e2e_wait_for_window_at_rest "$bubble"

# "Fan Settings…" ends the bubble's menu.
xdotool mousemove --window "$bubble" 27 41 click 3
menu=""
e2e_wait_for 'menu=$(menus | head -n 1); [ -n "$menu" ]' || e2e_fail "the right click opened no menu"
e2e_wait_for_window_at_rest "$menu"
read -r x y w h <<<"$(e2e_window_geometry "$menu")"
xdotool mousemove $((x + w / 2)) $((y + h - 12)) click 1
e2e_wait_for '[ -n "$(prefs_window)" ]' || e2e_fail "no preferences window opened"
prefs=$(prefs_window)
[ "$(prefs_title)" = "Fan & Spring" ] || e2e_fail "the window opened on '$(prefs_title)'"
e2e_wait_for_window_at_rest "$prefs"
e2e_wait_until switches_on_are 2 "$prefs" ||
    e2e_fail "not two switches on (always show, Spring): $(switches_on "$prefs" | tr '\n' ',')"
fan_height=$(height_of "$prefs")

# The second switch on is the Spring's, at its card's head.
read -r sx sy <<<"$(switches_on "$prefs" | sed -n 2p)"
xdotool mousemove --window "$prefs" "$sx" "$sy" click 1
e2e_wait_until switches_on_are 0 "$prefs" ||
    e2e_fail "switches still on after the Spring went off: $(switches_on "$prefs" | tr '\n' ',')"
fitted=$(e2e_launch_log_count "Preferences resize completed for General")
click_tab "$prefs" 1
e2e_wait_for '[ "$(prefs_title)" = "General" ]' || e2e_fail "the General tab did not show: '$(prefs_title)'"
# The glide can pause on a busy machine: its end is in the log.
e2e_wait_for_log_after "$fitted" "Preferences resize completed for General"
e2e_wait_for_window_at_rest "$prefs"
general_height=$(height_of "$prefs")
[ "$general_height" -ne "$fan_height" ] ||
    e2e_fail "the window kept the Fan & Spring height $fan_height on General"
e2e_wait_for 'jq -e ".springEnabled == false and .alwaysShowFanBubble == false" <(preferences) >/dev/null' ||
    e2e_fail "preferences.json does not hold the Spring off: $(preferences)"

# Back on Fan & Spring and closed: the next opening, with Ctrl+, from the note, shows General.
click_tab "$prefs" 2
e2e_wait_for '[ "$(prefs_title)" = "Fan & Spring" ]' || e2e_fail "the Fan & Spring tab did not show"
e2e_close_with_window_manager "$prefs"
e2e_wait_for '[ -z "$(prefs_window)" ]' || e2e_fail "the preferences window stayed open"
note=$(e2e_note_window_titled note)
e2e_give_keyboard "$note"
e2e_press ctrl+comma
e2e_wait_for '[ -n "$(prefs_window)" ]' || e2e_fail "Ctrl+, opened no preferences window"
[ "$(e2e_launch_log_count "preferences window made")" -eq 1 ] || e2e_fail "Ctrl+, made another window"
prefs=$(prefs_window)
e2e_wait_for '[ "$(prefs_title)" = "General" ]' || e2e_fail "it opened again on '$(prefs_title)'"
e2e_wait_for '[ "$(height_of "$prefs")" -eq "$general_height" ]' ||
    e2e_fail "General opened $(height_of "$prefs") tall, not $general_height"

far_away
e2e_stop_mirvo TERM
[ "$MIRVO_EXIT_STATUS" -eq 0 ] || e2e_fail "exit status $MIRVO_EXIT_STATUS after SIGTERM"
e2e_start_mirvo
e2e_wait_for_note_windows 1 || e2e_fail "the note did not open again"
e2e_wait_until_files_settle
jq -e ".springEnabled == false" <(preferences) >/dev/null ||
    e2e_fail "the relaunch lost the Spring's switch: $(preferences)"
[ -z "$(e2e_windows_named '^Mirvo reveal pill$')" ] || e2e_fail "a fan pill shows with the Spring off"
e2e_stop_mirvo TERM
echo "PASS"
