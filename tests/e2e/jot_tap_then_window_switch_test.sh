#!/usr/bin/env bash
# A tap of the jot modifier (Alt here) followed at once by Alt+Tab switches windows: openbox,
# which grabs Alt+Tab on the root, gets the chord though Mirvo took the tapped Alt for a moment.
source "$(dirname "$0")/lib/mirvo-e2e.sh"
e2e_setup "$1"
command -v xclock >/dev/null || e2e_fail "xclock is not installed (scripts/install-deps.sh)"
e2e_start_window_manager
preferences="$(e2e_data_folder)/preferences.json"
jq '. + {schemaVersion: 4, jotDoubleTapModifier: "option", fanDoubleTapModifier: "control"}' \
    "$preferences" >"$preferences.new"
mv "$preferences.new" "$preferences"
# The watch's grab is logged once it is sent, so the chord follows it without a guess at timing.
export QT_LOGGING_RULES="com.mirvo.app.Shortcuts.debug=true"
e2e_start_mirvo
e2e_wait_for_log "window manager started"

xclock -xrm 'xclock.input: true' -title Alpha -geometry 200x200+100+60 >/dev/null 2>&1 &
xclock -xrm 'xclock.input: true' -title Beta -geometry 200x200+400+60 >/dev/null 2>&1 &
e2e_wait_for '[ "$(xdotool search --onlyvisible --name "^(Alpha|Beta)$" | wc -l)" -eq 2 ]' ||
    e2e_fail "the two windows did not show"
alpha=$(xdotool search --onlyvisible --name '^Alpha$' | head -n 1)
activate_alpha()
{
    [ "$(xdotool getactivewindow)" = "$alpha" ] && return
    xdotool mousemove --window "$alpha" 100 100 click 1
    false
}
e2e_wait_for activate_alpha || e2e_fail "Alpha did not become the active window"

# xdotool loads the keymap with its first key, which would come between the tap and the chord.
xdotool key shift
for round in 1 2 3; do
    active=$(xdotool getactivewindow)
    xdotool key alt
    e2e_wait_for '[ "$(tail -c +$((MIRVO_LOG_START + 1)) "$MIRVO_LOG" | grep -c "taps watched")" -ge $round ]' ||
        e2e_fail "round $round: the tap of Alt was not watched"
    xdotool key alt+Tab
    e2e_wait_for '[ "$(xdotool getactivewindow)" != "$active" ]' ||
        e2e_fail "round $round: Alt+Tab after a tap of Alt switched no window"
    [ -z "$(e2e_windows_named '^Mirvo Jot Bar$')" ] || e2e_fail "round $round: a jot bar opened"
done
e2e_stop_mirvo TERM
echo "PASS"
