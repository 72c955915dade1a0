# The rounds of the jot kill tests, sourced after mirvo-e2e.sh. With an xclock in front, the bar
# is opened by Ctrl+J in odd rounds and by two taps of Meta (the jot bar's modifier; the fan
# keeps Alt) in even ones; its line is typed the moment the bar shows, before it has the
# keyboard, and sent; the program is killed with SIGKILL as soon as the confirmation is on
# screen. After the relaunch notes.json holds the line: in "Alpha" (open, viewed last) for
# "open", in a new note chosen as the last row of the destination list for "new".

jot_kill_alpha="7C0E2C41-7A3D-4F19-9E62-1C8D4A7B3F51"

jot_kill_setup()
{
    e2e_setup "$1"
    command -v xclock >/dev/null || e2e_fail "xclock is not installed (scripts/install-deps.sh)"
    e2e_start_window_manager
    local preferences
    preferences="$(e2e_data_folder)/preferences.json"
    jq '. + {schemaVersion: 4, jotDoubleTapModifier: "control", fanDoubleTapModifier: "option"}' \
        "$preferences" >"$preferences.new"
    mv "$preferences.new" "$preferences"
    jq -n --arg id "$jot_kill_alpha" '{formatVersion: 3, notes: [
            {id: $id, text: "Alpha", color: "yellow", frame: [[80, 80], [300, 220]],
             isOpen: true, lastViewedAt: 700000002}]}' >"$(e2e_notes_file)"
    xclock -xrm 'xclock.input: true' -geometry 200x200+1150+60 >/dev/null 2>&1 &
    e2e_wait_for 'xdotool search --onlyvisible --class xclock' || e2e_fail "xclock did not show"
    jot_kill_clock=$(xdotool search --onlyvisible --class xclock | head -n 1)
}

jot_kill_activate_clock()
{
    [ "$(xdotool getactivewindow)" = "$jot_kill_clock" ] && return
    xdotool mousemove --window "$jot_kill_clock" 100 100 click 1
    false
}

jot_kill_bar() { e2e_windows_named '^Mirvo Jot Bar$' | head -n 1; }

# The last run was ended on purpose: no crash report is offered at the next launch.
jot_kill_forget_unclean_exit()
{
    local settings="$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"
    [ -f "$settings" ] || return 0
    sed -i '/^Mirvo.lastExitWasClean=/d' "$settings"
    sed -i 's/^\[General\]$/[General]\nMirvo.lastExitWasClean=true/' "$settings"
}

jot_kill_launch()
{
    jot_kill_forget_unclean_exit
    e2e_start_mirvo
    e2e_wait_for_log "window manager started"
    e2e_wait_for_window_at_rest "$(e2e_wait_for_window '^Mirvo note: Alpha$')"
}

jot_kill_holds()
{
    local line=$1 mode=$2
    if [ "$mode" = open ]; then
        jq -e --arg id "$jot_kill_alpha" --arg line "$line" \
            'any(.notes[]; .id == $id and (.text | split("\n") | any(. == $line)))' \
            "$(e2e_notes_file)" >/dev/null
    else
        jq -e --arg id "$jot_kill_alpha" --arg line "$line" \
            'any(.notes[]; .id != $id and .text == $line)' "$(e2e_notes_file)" >/dev/null
    fi
}

# Two quick taps of the key, again while no bar shows: on a busy machine the X server can stamp a
# tap longer than 0.16 s when xdotool is held up between its press and release.
jot_kill_double_tap()
{
    local attempt deadline
    for attempt in 1 2 3; do
        xdotool key --delay 60 super super
        deadline=$(( $(e2e_now_us) + 2000000 ))
        while [ "$(e2e_now_us)" -lt "$deadline" ]; do
            [ -n "$(jot_kill_bar)" ] && return 0
            sleep 0.02
        done
    done
    return 1
}

jot_kill_rounds()
{
    local mode=$1 rounds=$2 round line bar height notes downs previous=""
    jot_kill_launch
    for round in $(seq "$rounds"); do
        line="round $round into the $mode note"
        e2e_wait_for jot_kill_activate_clock || e2e_fail "xclock did not become the active window"
        if [ $((round % 2)) -eq 1 ]; then
            xdotool key ctrl+j
            e2e_wait_for '[ -n "$(jot_kill_bar)" ]' || e2e_fail "round $round: Ctrl+J opened no bar"
        else
            jot_kill_double_tap || e2e_fail "round $round: two taps of Meta opened no bar"
        fi
        bar=$(jot_kill_bar)
        # At once: the keys come before the bar has the keyboard.
        xdotool type --delay 15 "$line"
        if [ "$mode" = new ]; then
            # The new-note row is the list's last: Down opens it, more go down to the end.
            notes=$(e2e_note_count)
            downs=$(for _ in $(seq $((notes + 2))); do printf 'Down '; done)
            # shellcheck disable=SC2086
            xdotool key --delay 30 $downs Return
        fi
        xdotool key Return
        # The confirmation is the bar at its short height.
        e2e_wait_for "height=\$(xdotool getwindowgeometry '$bar' 2>/dev/null |
                          sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'); [ \"\${height:-999}\" -lt 150 ]" ||
            e2e_fail "round $round: no confirmation on screen"
        e2e_stop_mirvo KILL
        jot_kill_holds "$line" "$mode" ||
            e2e_fail "round $round: the jot is not on disk: $(jq -c '[.notes[].text]' "$(e2e_notes_file)")"
        jot_kill_launch
        jot_kill_holds "$line" "$mode" ||
            e2e_fail "round $round: the jot did not survive the relaunch"
        [ -z "$previous" ] || jot_kill_holds "$previous" "$mode" ||
            e2e_fail "round $round: the jot of the round before went"
        previous=$line
    done
    e2e_stop_mirvo TERM
}
