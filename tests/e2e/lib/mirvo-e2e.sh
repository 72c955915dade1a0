# Shared steps of the end-to-end tests: a private Xvfb display, temporary XDG folders, the real
# binary started and stopped, and clean-up on every exit. Source it; it is not a test itself.
#
#   source "$(dirname "$0")/lib/mirvo-e2e.sh"
#   e2e_setup "$1"                # the mirvo binary
#   e2e_start_window_manager      # openbox, where focus or stacking matter
#   e2e_start_mirvo [arguments]   # sets MIRVO_PID
#   e2e_wait_for_log "Mirvo launched"
#   e2e_stop_mirvo TERM           # sets MIRVO_EXIT_STATUS
#
# Every wait is for a condition, for at most E2E_TIMEOUT seconds (more on a slow machine):
# ctest runs many scripts at once, so no step may assume time alone finished another.

set -euo pipefail

# The scripts' Python reads screenshots with lib/xwd.py.
E2E_LIB="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export PYTHONPATH="$E2E_LIB${PYTHONPATH:+:$PYTHONPATH}"

E2E_TIMEOUT=${E2E_TIMEOUT:-20}
# The X screen, and further server options.
E2E_XVFB_SCREEN=${E2E_XVFB_SCREEN:-1440x900x24}
E2E_XVFB_OPTIONS=${E2E_XVFB_OPTIONS:-}
# 1: the server keeps its framebuffer in a file, for e2e_screen_shot.
E2E_XVFB_FRAMEBUFFER=${E2E_XVFB_FRAMEBUFFER:-0}
E2E_ROOT=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_PULSE_PID=""
E2E_BUS_PID=""
E2E_DUNST_PID=""
E2E_LAUNCHES=0
MIRVO_BINARY=""
MIRVO_PID=""
MIRVO_LOG=""
MIRVO_LOG_START=0
MIRVO_STATUS_FILE=""
MIRVO_WATCHER_PID=""
MIRVO_EXIT_STATUS=""

e2e_fail()
{
    echo "FAIL: $*" >&2
    if [ -n "$MIRVO_LOG" ] && [ -f "$MIRVO_LOG" ]; then
        echo "--- mirvo log ---" >&2
        cat "$MIRVO_LOG" >&2
    fi
    if [ -n "$E2E_XVFB_PID" ] && ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
        echo "--- the X server of $DISPLAY has ended; its log ---" >&2
        cat "$E2E_ROOT/xvfb.log" >&2
    elif [ -n "${DISPLAY:-}" ] && ! xdpyinfo >/dev/null 2>&1; then
        echo "--- the X server $E2E_XVFB_PID of $DISPLAY runs but does not answer ---" >&2
        ls -la "/tmp/.X11-unix/X${DISPLAY#:}" "/tmp/.X${DISPLAY#:}-lock" >&2 2>&1 || true
        grep "X11-unix/X${DISPLAY#:}\$" /proc/net/unix >&2 || true
        cat "$E2E_ROOT/xvfb.log" >&2
    fi
    exit 1
}

e2e_cleanup()
{
    if [ -n "$MIRVO_PID" ] && kill -0 "$MIRVO_PID" 2>/dev/null; then
        kill -KILL "$MIRVO_PID" 2>/dev/null || true
    fi
    # The watcher writes the status into the folder about to go.
    [ -z "$MIRVO_WATCHER_PID" ] || wait "$MIRVO_WATCHER_PID" 2>/dev/null || true
    local helper
    for helper in "$E2E_WM_PID" "$E2E_PULSE_PID" "$E2E_DUNST_PID" "$E2E_BUS_PID"; do
        if [ -n "$helper" ] && kill -0 "$helper" 2>/dev/null; then
            kill -TERM "$helper" 2>/dev/null || true
            wait "$helper" 2>/dev/null || true
        fi
    done
    # TERM lets Xvfb remove its lock files; a killed server would leave its display taken.
    if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
        kill -TERM "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    [ -n "$E2E_ROOT" ] && rm -rf "$E2E_ROOT"
}

# Whether the program started last has ended (its status is then in MIRVO_STATUS_FILE).
e2e_mirvo_ended() { [ -n "$MIRVO_STATUS_FILE" ] && [ -s "$MIRVO_STATUS_FILE" ]; }

# Fails at once when the program has ended: nothing it was to do will come.
e2e_fail_if_mirvo_ended()
{
    ! e2e_mirvo_ended || e2e_fail "$1 (the program ended with status $(cat "$MIRVO_STATUS_FILE"))"
}

# Ends the script as skipped, saying why: for what this machine cannot give the test.
e2e_skip()
{
    echo "SKIP: $*"
    exit 77
}

# Runs a command until it succeeds or E2E_TIMEOUT seconds pass.
e2e_wait_until()
{
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Evaluates a shell condition again and again until it holds or E2E_TIMEOUT seconds pass. Unlike
# e2e_wait_until, command substitutions in it run anew on every try:
#   e2e_wait_for '[ "$(e2e_note_windows | wc -l)" -eq 2 ]'
e2e_wait_for()
{
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until eval "$1" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Display numbers are handed out under a lock per number, held by the script and everything it
# starts (the X server first) until the last of them has ended. Xvfb -displayfd would reuse a
# number as soon as its server lets go of it, and that server, still ending on a busy machine,
# then deletes the socket file of the new one: its programs could no longer connect.
E2E_DISPLAY_LOCKS=/tmp/mirvo-e2e-displays

# Starts Xvfb on the display number given if it can; says whether it runs there.
e2e_try_xvfb()
{
    local number=$1 number_file="$E2E_ROOT/xvfb.display"
    # Another X server (another program's, or one left over) may have the number.
    [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ] || return 1
    : >"$number_file"
    # -displayfd: the server writes its number once it is ready. -noreset: a server resets when
    # its last client leaves, and refuses whoever connects meanwhile (the program started just
    # after xdpyinfo, or started again after it quit). -r: no key repeats; a busy server that
    # runs its repeat timer before it reads the release of a key typed by xdotool would type the
    # key twice.
    local framebuffer=()
    [ "$E2E_XVFB_FRAMEBUFFER" != 1 ] || framebuffer=(-fbdir "$E2E_ROOT")
    # shellcheck disable=SC2086 # the options are words
    Xvfb ":$number" -displayfd 3 -screen 0 "$E2E_XVFB_SCREEN" -nolisten tcp -noreset -r $E2E_XVFB_OPTIONS \
        "${framebuffer[@]}" 3>"$number_file" >"$E2E_ROOT/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    e2e_wait_until eval '[ -s "$number_file" ] || ! kill -0 $E2E_XVFB_PID' || e2e_fail "Xvfb did not start: $(cat "$E2E_ROOT/xvfb.log")"
    [ -s "$number_file" ] && return 0
    wait "$E2E_XVFB_PID" 2>/dev/null || true
    E2E_XVFB_PID=""
    return 1
}

e2e_start_xvfb()
{
    command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed (scripts/install-deps.sh)"
    mkdir -p "$E2E_DISPLAY_LOCKS" 2>/dev/null && chmod 1777 "$E2E_DISPLAY_LOCKS" 2>/dev/null || true
    local number lock
    for number in $(seq 100 999); do
        exec {lock}>>"$E2E_DISPLAY_LOCKS/$number.lock" || continue
        if flock -n "$lock" && e2e_try_xvfb "$number"; then
            export DISPLAY=":$number"
            e2e_wait_until xdpyinfo || e2e_fail "display $DISPLAY does not answer"
            # The first key xdotool presses gives the core keyboard the test keyboard's keymap,
            # and everyone is told the mapping changed: openbox then ungrabs and grabs its keys
            # again, and a key pressed meanwhile (the F4 of Alt+F4) reaches the window instead.
            # Pressed here, before any other program connects; xdotool ends once the server has
            # taken the key.
            xdotool key shift || e2e_fail "xdotool could not press a key on $DISPLAY"
            return 0
        fi
        exec {lock}>&-
    done
    e2e_fail "no display number free from 100 to 999"
}

# Starts openbox on the display and waits until it manages the screen: focus and stacking
# follow a window manager's rules from then on.
e2e_start_window_manager()
{
    command -v openbox >/dev/null || e2e_fail "openbox is not installed (scripts/install-deps.sh)"
    openbox --sm-disable >"$E2E_ROOT/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        e2e_fail "openbox did not start: $(cat "$E2E_ROOT/openbox.log")"
}

# e2e_start_tray [EDGE]: starts a system tray (trayer, at the right of the bottom edge unless
# "top" is given) for the program's tray icon, and waits until it shows. It ends with the display
# it draws on.
e2e_start_tray()
{
    command -v trayer >/dev/null || e2e_fail "trayer is not installed (scripts/install-deps.sh)"
    trayer --edge "${1:-bottom}" --align right --widthtype request --height 24 >"$E2E_ROOT/trayer.log" 2>&1 &
    e2e_wait_until xdotool search --class trayer || e2e_fail "trayer did not start: $(cat "$E2E_ROOT/trayer.log")"
}

# e2e_open_tray_menu: a click on the program's tray item, and a wait until its menu shows and
# holds the keyboard: keys pressed before the menu grabs it go to another window.
e2e_open_tray_menu()
{
    local icon windows_before
    icon=$(e2e_wait_for_window '^Mirvo$')
    windows_before=$(xdotool search --onlyvisible --pid "$MIRVO_PID" --name '' | wc -l)
    xdotool mousemove --window "$icon" 11 11 click 1
    e2e_wait_for "[ \"\$(xdotool search --onlyvisible --pid $MIRVO_PID --name '' | wc -l)\" -gt $windows_before ]" ||
        e2e_fail "the tray menu did not open"
    e2e_wait_for "python3 \"$E2E_LIB/keyboard_grabbed.py\"" || e2e_fail "the tray menu did not take the keyboard"
}

# Starts a session bus of this script alone and dunst on it as the desktop's notification
# service, showing each notification until it is closed and keeping 20 in its history; read
# them with dunstctl. A machine without them skips the script.
e2e_start_notification_service()
{
    local tool
    for tool in dbus-daemon dunst dunstctl; do
        command -v "$tool" >/dev/null || e2e_skip "$tool is not installed (scripts/install-deps.sh)"
    done
    dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        >"$E2E_ROOT/session-bus.log" 2>&1 &
    E2E_BUS_PID=$!
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    e2e_wait_until test -S "$XDG_RUNTIME_DIR/bus" || e2e_fail "the session bus did not start"
    mkdir -p "$XDG_CONFIG_HOME/dunst"
    printf '[global]\n    history_length = 20\n[urgency_normal]\n    timeout = 0\n' \
        >"$XDG_CONFIG_HOME/dunst/dunstrc"
    dunst >"$E2E_ROOT/dunst.log" 2>&1 &
    E2E_DUNST_PID=$!
    e2e_wait_for 'dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q "boolean true"' ||
        e2e_fail "dunst did not take the notification service: $(cat "$E2E_ROOT/dunst.log")"
}

# The preferences window, titled after its tab; nothing while none shows.
e2e_prefs_window() { e2e_windows_named '^(Note Design|General|Fan & Spring|Appearance|Displays|Shortcuts|Advanced|About)$' | head -n 1; }
e2e_prefs_title() { xdotool getwindowname "$(e2e_prefs_window)" 2>/dev/null | sed 's/ — Mirvo$//'; }
# e2e_click_prefs_tab WINDOW INDEX: the tab bar's buttons are 78 points wide, 4 apart, centred
# in the window, 5 below its top; Note Design is 0.
e2e_click_prefs_tab()
{
    local width
    width=$(e2e_window_geometry "$1" | cut -d' ' -f3)
    xdotool mousemove --window "$1" $(((width - 8 * 78 - 7 * 4) / 2 + $2 * 82 + 39)) 32 click 1
}

# Starts a sound server of this script alone (socket and state in its folder) whose default
# source is a 440 Hz sine tone. A machine where PulseAudio cannot start skips the script.
e2e_start_pulseaudio()
{
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null ||
        e2e_fail "pulseaudio is not installed (scripts/install-deps.sh)"
    export PULSE_RUNTIME_PATH="$E2E_ROOT/pulse" PULSE_STATE_PATH="$E2E_ROOT/pulse/state"
    export PULSE_SERVER="unix:$E2E_ROOT/pulse/native"
    mkdir -p "$PULSE_STATE_PATH" && chmod 700 "$PULSE_RUNTIME_PATH"
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
        --load="module-native-protocol-unix socket=$E2E_ROOT/pulse/native auth-anonymous=1" \
        --load="module-null-sink" --load="module-sine-source rate=44100 frequency=440" \
        >"$E2E_ROOT/pulseaudio.log" 2>&1 &
    E2E_PULSE_PID=$!
    e2e_wait_until pactl info ||
        e2e_skip "pulseaudio could not start here: $(tail -n 3 "$E2E_ROOT/pulseaudio.log")"
    pactl set-default-source sine_input
}

e2e_setup()
{
    MIRVO_BINARY=${1:?usage: e2e_setup path/to/mirvo}
    [ -x "$MIRVO_BINARY" ] || e2e_fail "no binary at $MIRVO_BINARY"
    E2E_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/mirvo-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    mkdir -p "$E2E_ROOT"/{data,config,cache,state,runtime}
    chmod 700 "$E2E_ROOT/runtime"
    export XDG_DATA_HOME="$E2E_ROOT/data" XDG_CONFIG_HOME="$E2E_ROOT/config"
    export XDG_CACHE_HOME="$E2E_ROOT/cache" XDG_STATE_HOME="$E2E_ROOT/state"
    export XDG_RUNTIME_DIR="$E2E_ROOT/runtime"
    # Nothing shared with the other scripts running at the same time, nor with the user's session.
    mkdir -p "$E2E_ROOT"/{home,tmp}
    export HOME="$E2E_ROOT/home" TMPDIR="$E2E_ROOT/tmp"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_ROOT/runtime/no-session-bus"
    # The real desktop platform, whatever the unit tests use.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # Not a first launch, so no welcome note joins the notes a test counts; a script that
    # wants the first launch sets E2E_FIRST_LAUNCH=1.
    if [ "${E2E_FIRST_LAUNCH:-0}" != 1 ]; then
        mkdir -p "$XDG_DATA_HOME/Mirvo"
        echo '{"hasShownWelcomeNote": true}' >"$XDG_DATA_HOME/Mirvo/preferences.json"
        export MIRVO_WELCOME_NOTE=off
    fi
    e2e_start_xvfb
}

e2e_data_folder() { echo "$XDG_DATA_HOME/Mirvo"; }

# One 2880 × 900 screen shown as two monitors side by side, L (the primary) and R; R can be
# unplugged and plugged back, as a display is.
e2e_setup_two_monitors()
{
    command -v xrandr >/dev/null || e2e_fail "xrandr is not installed (scripts/install-deps.sh)"
    E2E_XVFB_SCREEN=2880x900x24 e2e_setup "$1"
    xrandr --setmonitor L 1440/381x900/238+0+0 screen
    e2e_plug_monitor_r
}
e2e_plug_monitor_r() { xrandr --setmonitor R 1440/381x900/238+1440+0 none; }
e2e_unplug_monitor_r() { xrandr --delmonitor R; }

# As root the program would write through any file mode; it runs without that privilege, as a
# user's would, so a folder made read-only refuses its writes. setpriv execs: the pid is mirvo's.
# A shell of its own waits for the program and writes its exit status to a file: the script's
# own shell, which forks thousands of commands meanwhile, has lost its record of the program on a
# busy machine ("wait_for: No record of process") and gone on before the program had ended.
# Past the first run unless the script asks for it: preferences that say nothing of the welcome
# window are taken to be those of a user who has been through it, the tour and the sync offer.
e2e_past_first_run()
{
    local file
    file="$(e2e_data_folder)/preferences.json"
    [ "${E2E_FIRST_LAUNCH:-0}" != 1 ] && [ -f "$file" ] || return 0
    jq -e 'has("hasChosenDefaultTheme")' "$file" >/dev/null 2>&1 && return 0
    jq '. + {hasChosenDefaultTheme: true}
          + (if has("hasSeenOnboarding") then {} else {hasSeenOnboarding: true} end)
          + (if has("hasSeenSyncPrompt") then {} else {hasSeenSyncPrompt: true} end)' \
        "$file" >"$file.new" 2>/dev/null && cat "$file.new" >"$file"
    rm -f "$file.new"
    # The sync offer was made on this computer too; the files stay their owner's.
    local settings="$XDG_CONFIG_HOME/Mirvo/Mirvo.ini"
    if [ ! -e "$settings" ]; then
        mkdir -p "${settings%/*}"
        printf '[General]\nmirvo.syncConsentGateVersion=1\n' >"$settings"
        chown -R --reference="$XDG_CONFIG_HOME" "${settings%/*}"
    fi
}

e2e_start_mirvo()
{
    e2e_past_first_run
    MIRVO_LOG="$E2E_ROOT/mirvo.log"
    touch "$MIRVO_LOG"
    MIRVO_LOG_START=$(stat -c %s "$MIRVO_LOG")
    E2E_LAUNCHES=$((E2E_LAUNCHES + 1))
    MIRVO_STATUS_FILE="$E2E_ROOT/mirvo-$E2E_LAUNCHES.status"
    local pid_file="$E2E_ROOT/mirvo-$E2E_LAUNCHES.pid"
    local unprivileged=()
    if [ -n "${E2E_MIRVO_USER:-}" ]; then
        # A user of the test's own, as "uid:gid": for services that grant root everything.
        unprivileged=(setpriv --reuid="${E2E_MIRVO_USER%%:*}" --regid="${E2E_MIRVO_USER#*:}"
                      --clear-groups --)
    elif [ "$(id -u)" -eq 0 ]; then
        unprivileged=(setpriv --bounding-set=-dac_override,-dac_read_search --)
        "${unprivileged[@]}" true 2>/dev/null ||
            e2e_fail "running as root needs setpriv (util-linux) allowed to drop capabilities"
    fi
    (
        trap - EXIT
        "${unprivileged[@]}" "$MIRVO_BINARY" "$@" >>"$MIRVO_LOG" 2>&1 &
        echo $! >"$pid_file.new" && mv "$pid_file.new" "$pid_file"
        status=0
        wait $! 2>/dev/null || status=$?
        echo "$status" >"$MIRVO_STATUS_FILE.new" && mv "$MIRVO_STATUS_FILE.new" "$MIRVO_STATUS_FILE"
    ) &
    MIRVO_WATCHER_PID=$!
    e2e_wait_until test -s "$pid_file" || e2e_fail "the program did not start"
    MIRVO_PID=$(cat "$pid_file")
}

# What the program has written since its latest start.
e2e_launch_log() { tail -c "+$((MIRVO_LOG_START + 1))" "$MIRVO_LOG"; }

# How many lines of the latest run's log hold the text.
e2e_launch_log_count() { e2e_launch_log | grep -cF -- "$1" || true; }

e2e_launch_log_has() { [ "$(e2e_launch_log_count "$1")" -gt 0 ]; }

# Waits for a line of the program's latest run: a line of an earlier run does not count.
e2e_wait_for_log()
{
    e2e_wait_until e2e_launch_log_has_or_ended "$1" || true
    if ! e2e_launch_log_has "$1"; then
        e2e_fail_if_mirvo_ended "no log line '$1'"
        e2e_fail "no log line '$1'"
    fi
}

e2e_launch_log_has_or_ended() { e2e_launch_log_has "$1" || e2e_mirvo_ended; }

# The visible windows of the app whose title matches the extended expression. (xdotool's own
# search ORs --pid with --name, so it would list every window of the app.)
e2e_windows_named() { e2e_windows_titled "$1" --onlyvisible; }

# The app's windows of such a title, shown or not (made, or ordered out).
e2e_made_windows_named() { e2e_windows_titled "$1"; }

# e2e_windows_titled PATTERN [SEARCH OPTIONS]: both of the above.
e2e_windows_titled()
{
    local window name found attempt
    # A window that goes away mid-search ends the search with an X error and nothing listed:
    # such a search is made again.
    for attempt in 1 2 3 4 5; do
        found=$(xdotool search "${@:2}" --pid "$MIRVO_PID" 2>&1)
        [[ "$found" == *"X Error"* ]] || break
    done
    # The ids alone, without what the search said on its error stream.
    for window in $(grep -x '[0-9]\+' <<<"$found"); do
        # Qt adds " — Mirvo" to the title it gives the window manager.
        name=$(xdotool getwindowname "$window" 2>/dev/null) || continue
        grep -Eq -- "$1" <<<"${name% — Mirvo}" && echo "$window"
    done
    return 0
}

# Waits for a visible X11 window of Mirvo whose name matches the pattern; echoes its id.
e2e_wait_for_window()
{
    local title="${1:-.}" windows=""
    # Kept from the search that found it: a search while another window goes away can come back
    # empty, so a second one could miss a window that is there.
    e2e_wait_for 'windows=$(e2e_windows_named "$title"); [ -n "$windows" ] || e2e_mirvo_ended' ||
        true
    if [ -z "$windows" ]; then
        e2e_fail_if_mirvo_ended "no window matching '$title'"
        e2e_fail "no window matching '$title'"
    fi
    echo "${windows%%$'\n'*}"
}

# Sends the signal and waits for the program to end, its files written; its status goes to
# MIRVO_EXIT_STATUS (128 + the signal's number when the signal ended it). Fails when the run
# logged a window painted by two painters at once.
e2e_stop_mirvo()
{
    # It may have ended already; its status says how.
    kill -"${1:-TERM}" "$MIRVO_PID" 2>/dev/null || true
    e2e_wait_until test -s "$MIRVO_STATUS_FILE" ||
        e2e_fail "the program did not end within $E2E_TIMEOUT s of SIG${1:-TERM}"
    MIRVO_EXIT_STATUS=$(cat "$MIRVO_STATUS_FILE")
    wait "$MIRVO_WATCHER_PID" 2>/dev/null || true
    MIRVO_PID=""
    MIRVO_WATCHER_PID=""
    # A window painted by two painters at once is left partly unpainted, whichever test shows it.
    ! e2e_launch_log_has "A paint device can only be painted by one painter" ||
        e2e_fail "a window was painted by two painters at once"
}

# Every file under the temporary XDG folders with its size, mode and modification time.
# A file that goes while find walks (a save's temporary file) is only a change: the next look
# sees it gone.
e2e_file_states()
{
    { find "$E2E_ROOT"/{data,config,cache,state,runtime} -printf '%p %s %m %T@\n' 2>/dev/null || true; } | sort
}

# Waits until no file of the program changes for half a second (the launch's own first writes,
# such as repairing a partial preferences file, are over).
e2e_wait_until_files_settle()
{
    local previous current deadline=$((SECONDS + E2E_TIMEOUT))
    previous=$(e2e_file_states)
    while :; do
        sleep 0.5
        current=$(e2e_file_states)
        [ "$current" = "$previous" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the program kept writing files"
        previous=$current
    done
}

e2e_notes_file() { echo "$(e2e_data_folder)/notes.json"; }

# How many notes notes.json holds (0 while it does not exist).
e2e_note_count()
{
    local file
    file=$(e2e_notes_file)
    [ -f "$file" ] || { echo 0; return; }
    jq '.notes | length' "$file"
}

# Microseconds of the wall clock, for deadlines finer than a second.
e2e_now_us() { echo "${EPOCHREALTIME/./}"; }

# Waits until the given number of note windows are on screen.
e2e_wait_for_note_windows() { e2e_wait_for "[ \"\$(e2e_note_windows | wc -l)\" -eq $1 ]"; }

# Waits until notes.json holds the given number of notes, for at most the given milliseconds.
e2e_wait_for_note_count()
{
    local want=$1 deadline=$(($(e2e_now_us) + ${2:-$((E2E_TIMEOUT * 1000))} * 1000))
    until [ "$(e2e_note_count 2>/dev/null)" = "$want" ]; do
        [ "$(e2e_now_us)" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# Presses keys on the display as the user would (the global shortcuts see them).
e2e_press() { xdotool key --clearmodifiers "$@"; }

# The note windows on screen: one X11 window id a line.
e2e_note_windows() { e2e_windows_named '^Mirvo note: '; }

# e2e_frame_of WINDOW: the window the window manager stacks for a client: its ancestor that is a
# child of the root; fails when the window went meanwhile.
e2e_frame_of()
{
    local window=$1 root parent
    while :; do
        # The tree names the root beside the parent: one question to the server per step.
        read -r root parent < <(xwininfo -tree -id "$window" |
            awk '/Root window id:/ {root = $4} /Parent window id:/ {parent = $4} END {print root, parent}')
        [ -n "$root" ] || return 1
        [ "$((parent))" != "$((root))" ] || break
        [ "$((parent))" != 0 ] || return 1
        window=$((parent))
    done
    printf '%d\n' "$window"
}

# e2e_note_window_titled TITLE: the note window whose note has that title; nothing when none.
e2e_note_window_titled()
{
    local window
    for window in $(e2e_note_windows); do
        [ "$(xdotool getwindowname "$window")" = "Mirvo note: $1 — Mirvo" ] && echo "$window"
    done
    return 0
}

# e2e_note_window TITLE: the window of a note that is open, waited for: a search made while
# another window goes away can come back empty. Fails when none shows.
e2e_note_window()
{
    local title=$1 window=""
    e2e_wait_for 'window=$(e2e_note_window_titled "$title"); [ -n "$window" ]' ||
        e2e_fail "no window of the note $title"
    echo "${window%%$'\n'*}"
}

# e2e_drag_by WINDOW X Y DX DY: a left-button drag from a point of the window, in small steps.
e2e_drag_by()
{
    local left top step
    read -r left top _ <<<"$(e2e_window_geometry "$1")"
    xdotool mousemove $((left + $2)) $((top + $3)) mousedown 1
    for step in 1 2 3 4; do
        xdotool mousemove $((left + $2 + $4 * step / 4)) $((top + $3 + $5 * step / 4))
        sleep 0.05
    done
    xdotool mouseup 1
}

# "x y width height" of an X11 window. Without an id xwininfo would wait for a click.
e2e_window_geometry()
{
    [ -n "$1" ] || return 1
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# Waits until a window stands still: a new note slides into its place as it appears, and a
# move made during the slide is taken back by it. The slide ends with the note's fade-in, so a
# window still fading is not at rest even if a busy machine left it unmoved for a while.
e2e_window_opaque()
{
    local opacity
    opacity=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null) || true
    [[ $opacity != *"= "[0-9]* || $opacity == *"= 4294967295" ]]
}
# At rest: opaque, and the same geometry at two looks in a row.
e2e_window_geometry_repeats()
{
    local now
    now=$(e2e_window_geometry "$1")
    [ "$now" = "$E2E_LAST_GEOMETRY" ] && return 0
    E2E_LAST_GEOMETRY=$now
    return 1
}
e2e_wait_for_window_at_rest()
{
    E2E_LAST_GEOMETRY=""
    e2e_wait_for "e2e_window_opaque $1 && e2e_window_geometry_repeats $1" ||
        e2e_fail "the window did not come to rest"
}

# e2e_seed_three_notes ID_ONE ID_TWO ID_THREE: notes.json with three open notes of 300 points
# square titled one, two and three, left to right; "two" was viewed last, "three" first.
e2e_seed_three_notes()
{
    mkdir -p "$(e2e_data_folder)"
    jq -n --arg one "$1" --arg two "$2" --arg three "$3" '{formatVersion: 3, notes: [
        {id: $one, text: "one", color: "yellow", frame: [[200, 150], [300, 300]], isOpen: true,
         lastViewedAt: 700000002},
        {id: $two, text: "two", color: "blue", frame: [[600, 400], [300, 300]], isOpen: true,
         lastViewedAt: 700000003},
        {id: $three, text: "three", color: "green", frame: [[1000, 250], [300, 300]], isOpen: true,
         lastViewedAt: 700000001}]}' >"$(e2e_notes_file)"
}

# Waits for the windows of the notes titled one, two and three to open and come to rest, and
# sets one, two and three to them.
e2e_find_three_note_windows()
{
    local window
    e2e_wait_for_note_windows 3 || e2e_fail "the three notes did not open"
    one=$(e2e_note_window_titled one)
    two=$(e2e_note_window_titled two)
    three=$(e2e_note_window_titled three)
    [ -n "$one" ] && [ -n "$two" ] && [ -n "$three" ] || e2e_fail "no windows titled one, two and three"
    for window in "$one" "$two" "$three"; do e2e_wait_for_window_at_rest "$window"; done
}

# e2e_open_three_notes ID_ONE ID_TWO ID_THREE: seeds the three notes, starts Mirvo and waits for
# their windows, setting one, two and three to them.
e2e_open_three_notes()
{
    e2e_seed_three_notes "$1" "$2" "$3"
    e2e_start_mirvo
    e2e_wait_for_log "window manager started: 3 notes, 3 open"
    e2e_find_three_note_windows
}

# e2e_corner_menu_row WINDOW TITLE: a right click on the note's resize corner, then a click on
# the menu's row of that title.
e2e_corner_menu_row()
{
    local width height
    read -r _ _ width height <<<"$(e2e_window_geometry "$1")"
    e2e_open_popup xdotool mousemove --window "$1" $((width - 8)) $((height - 8)) click 3
    e2e_click_menu_row "$E2E_POPUP" "$2"
}

# The window manager's stacking, bottom to top, one decimal window id a line.
e2e_stacking_order() {
    xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do
        printf '%d\n' "$id"
    done
}

# The program's visible windows, one id a line (menus and panels among them).
e2e_visible_windows() { xdotool search --onlyvisible --pid "$MIRVO_PID" 2>/dev/null | sort || true; }

# The program's visible windows not among the given ones (a list as e2e_visible_windows prints),
# leaving out what shows on its own while the pointer rests: tooltips and the title rail.
e2e_windows_other_than()
{
    local window
    for window in $(e2e_visible_windows); do
        grep -qxF -- "$window" <<<"$1" && continue
        [[ "$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null)" == *_NET_WM_WINDOW_TYPE_TOOLTIP* ]] && continue
        [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == "Mirvo title rail"* ]] && continue
        echo "$window"
    done
}

# e2e_open_library: the tray's "Mirvo Library"; sets E2E_LIBRARY to the library window once it
# has shown.
e2e_open_library()
{
    local icon
    icon=$(e2e_wait_for_window '^Mirvo$')
    e2e_open_popup xdotool mousemove --window "$icon" 11 11 click 1
    e2e_click_menu_row "$E2E_POPUP" "Mirvo Library"
    e2e_wait_for_log "library window shown"
    E2E_LIBRARY=$(e2e_wait_for_window '^Mirvo Library$')
}

# e2e_library_place_middle LIBRARY WHAT: "x y height" of the middle of the last place the library
# window logged for WHAT ('row "All Notes"', "folder ID", "card ID"); waits for one to be logged.
e2e_library_place_middle()
{
    local line="" x y width height
    e2e_wait_for "line=\$(e2e_launch_log | grep -F -- 'library $1 $2 at ' | tail -n 1); [ -n \"\$line\" ]" ||
        e2e_fail "the library logged no $2"
    read -r x y width height <<<"${line##* at }"
    echo "$((x + width / 2)) $((y + height / 2)) $height"
}

# e2e_new_question_window BEFORE [TITLE]: a question window titled TITLE ("Mirvo" when not
# given; Qt shows any other title as "TITLE — Mirvo") that is not among the windows listed in
# BEFORE, and not a menu that is still closing; nothing when none is up.
e2e_new_question_window()
{
    local window
    for window in $(e2e_windows_other_than "$1"); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "${2:-Mirvo}" ] || continue
        [[ "$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null)" == *MENU* ]] && continue
        echo "$window"
        return
    done
}

# Runs the command that opens a menu (a right click, a key) and waits until a window of the
# program shows that did not before, so that keys meant for the menu do not reach the note while
# the menu is still on its way; its id goes to E2E_POPUP, taken from the look that found it (a
# window seen only for a moment is gone at a second look). Not to be called in a subshell.
e2e_open_popup()
{
    local before
    before=$(e2e_visible_windows)
    E2E_POPUP=""
    "$@"
    e2e_wait_for 'E2E_POPUP=$(e2e_windows_other_than "$before" | head -n 1); [ -n "$E2E_POPUP" ]' ||
        e2e_fail "nothing opened after: $*"
}

# Waits until the X11 window has the keyboard.
e2e_wait_for_keyboard()
{
    local focus
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $1 ]" || {
        focus=$(xdotool getwindowfocus 2>/dev/null) || true
        e2e_fail "window $1 did not take the keyboard; window $focus \"$(xdotool getwindowname "$focus" 2>/dev/null)\" has it"
    }
}

# e2e_start_clock_with_keyboard GEOMETRY: another program, an xclock that takes the keyboard
# when clicked as most programs do, shown at the geometry and clicked until it has the keyboard;
# its window goes to E2E_CLOCK. It ends with the X server. Not to be called in a subshell.
e2e_start_clock_with_keyboard()
{
    command -v xclock >/dev/null || e2e_fail "xclock is not installed (scripts/install-deps.sh)"
    xclock -xrm 'xclock.input: true' -geometry "$1" >/dev/null 2>&1 &
    e2e_wait_for 'xdotool search --onlyvisible --class xclock' || e2e_fail "xclock did not show"
    E2E_CLOCK=$(xdotool search --onlyvisible --class xclock | head -n 1)
    e2e_wait_for_window_at_rest "$E2E_CLOCK"
    e2e_wait_for e2e_click_clock_unless_active ||
        e2e_fail "xclock ($E2E_CLOCK) did not become the active window: $(xdotool getactivewindow)"
}
# Clicked again while it is not active: a click before the window manager took the window in,
# or Mirvo settling its launch, can leave the keyboard elsewhere.
e2e_click_clock_unless_active()
{
    [ "$(xdotool getactivewindow)" = "$E2E_CLOCK" ] && return
    xdotool mousemove --window "$E2E_CLOCK" 100 100 click 1
    false
}

# Gives the window the keyboard, as the click that brings a note forward would, and waits until
# it has it: a click that follows then acts on what it hits.
e2e_give_keyboard()
{
    [ "$(xdotool getwindowfocus)" = "$1" ] || xdotool windowfocus "$1"
    e2e_wait_for_keyboard "$1"
}

# Asks the window manager to make the window active and waits until it holds it so: what the
# window manager does with a key acts on that window, which can lag behind the keyboard focus.
e2e_activate()
{
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    e2e_wait_for "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $1 ]" ||
        e2e_fail "the window manager did not make window $1 active"
}

# Closes the window as its title bar's button would, with the window manager's Alt+F4.
e2e_close_with_window_manager()
{
    e2e_activate "$1"
    xdotool key alt+F4
}

# e2e_wait_for_log_after COUNT TEXT: waits until the latest run has logged the line more than
# COUNT times (the count taken with e2e_launch_log_count before the step that logs it).
e2e_wait_for_log_after()
{
    e2e_wait_for "[ \"\$(e2e_launch_log_count '$2')\" -gt $1 ]" || {
        e2e_fail_if_mirvo_ended "no new log line '$2'"
        e2e_fail "no new log line '$2'"
    }
}

# Clicks into a note's text and waits until its window has the keyboard.
e2e_focus_note_text()
{
    xdotool mousemove --window "$1" 120 160 click 1
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $1 ]" || e2e_fail "the note did not take the keyboard"
}

# e2e_click_floating_object WINDOW X Y: a click on a floating object of the note, then a wait
# until the object has the keyboard (the program logs it), so that keys meant for it do not reach
# the text. For an object that does not have the keyboard yet.
e2e_click_floating_object()
{
    local before
    before=$(e2e_launch_log_count "focused floating object")
    xdotool mousemove --window "$1" "$2" "$3" click 1
    e2e_wait_for "[ \"\$(e2e_launch_log_count 'focused floating object')\" -gt $before ]" ||
        e2e_fail "the floating object at $2, $3 did not take the keyboard"
}

# e2e_select_floating_object WINDOW X Y: e2e_click_floating_object once the note has the
# keyboard, so that the click is not one that only brings the note forward.
e2e_select_floating_object()
{
    e2e_give_keyboard "$1"
    e2e_click_floating_object "$@"
}

# Starts Mirvo on the one note seeded into its data folder and gives the note's text the
# keyboard by a click near its bottom, below what the note holds at the top; its window goes to
# E2E_NOTE. Not to be called in a subshell.
e2e_start_on_seeded_note()
{
    local width height
    e2e_start_mirvo
    e2e_wait_for_log "window manager started: 1 notes, 1 open"
    E2E_NOTE=$(e2e_wait_for_window '^Mirvo note: ')
    e2e_wait_for_window_at_rest "$E2E_NOTE"
    read -r _ _ width height <<<"$(e2e_window_geometry "$E2E_NOTE")"
    xdotool mousemove --window "$E2E_NOTE" $((width / 2)) $((height - 24)) click 1
    e2e_wait_for "[ \"\$(xdotool getwindowfocus)\" = $E2E_NOTE ]" ||
        e2e_fail "the note did not take the keyboard"
}

# The note's panel: the note's other window, titled with the program's name alone. The tray
# icon bears that name too; it is never wider than the tray is high.
e2e_note_panel()
{
    local w WIDTH
    for w in $(xdotool search --onlyvisible --pid "$MIRVO_PID" --name Mirvo 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = Mirvo ] || continue
        eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | grep '^WIDTH=')"
        [ "${WIDTH:-0}" -gt 64 ] && echo "$w" && return
    done
}

# e2e_open_note_panel WINDOW X Y: a right click at a point of the note opens its panel, which
# goes to E2E_PANEL. The panel is taken from the look that found it: a second look may find it
# gone, and an empty id would leave xwininfo waiting for a click. It is at rest on return: its
# height follows its content, and the rows it logs last are where they stay. Not to be called in
# a subshell.
e2e_open_note_panel()
{
    E2E_PANEL=""
    xdotool mousemove --window "$1" "$2" "$3" click 3
    e2e_wait_for 'E2E_PANEL=$(e2e_note_panel); [ -n "$E2E_PANEL" ]' || e2e_fail "no panel after the right click"
    e2e_wait_for_window_at_rest "$E2E_PANEL"
}

# e2e_at_logged_row KIND WINDOW TITLE ACTION...: the pointer to the middle of the row of that
# title, found in the places the program logs for a window of that kind ("context panel", "menu",
# "picker") once shown (the last of that window id), so no script counts rows; then the xdotool
# actions (click 1, mousedown 1). Not to be called in a subshell.
e2e_at_logged_row()
{
    local line="" x y width height
    e2e_wait_for "line=\$(e2e_launch_log | grep -F -- '$1 $2 row \"$3\" at ' | tail -n 1); [ -n \"\$line\" ]" ||
        e2e_fail "the $1 logged no row \"$3\""
    read -r x y width height <<<"${line##* at }"
    xdotool mousemove --window "$2" $((x + width / 2)) $((y + height / 2)) "${@:4}"
}

# e2e_click_logged_row KIND WINDOW TITLE: a click in the middle of that logged row.
e2e_click_logged_row() { e2e_at_logged_row "$1" "$2" "$3" click 1; }

# e2e_click_panel_row PANEL TITLE: a click on the context panel's row of that title.
e2e_click_panel_row() { e2e_click_logged_row "context panel" "$1" "$2"; }

# e2e_click_open_panel_button TITLE: a click on the open panel's row of that title.
e2e_click_open_panel_button() { e2e_click_panel_row "$E2E_PANEL" "$1"; }

# e2e_turn_insert_page CHEVRON: a click on the open popover's insert grid chevron of that title
# ("Previous insert options", "More insert options"), then a wait for the rows the panel logs
# once the page has slid into place, so no click lands on a place logged before the turn.
e2e_turn_insert_page()
{
    local logged
    logged=$(e2e_launch_log_count "context panel $E2E_PANEL row \"$1\" at ")
    e2e_click_open_panel_button "$1"
    e2e_wait_for "[ \"\$(e2e_launch_log_count 'context panel $E2E_PANEL row \"$1\" at ')\" -gt $logged ]" ||
        e2e_fail "the popover logged no rows after \"$1\""
}

# e2e_insert_floating_checklist WINDOW X Y: the popover opened at that point of the note, its
# insert grid's "Checklist" (on the first page; with no text selected it opens the list-style
# menu) and the menu's "Mirvo Style", which places a floating checklist.
e2e_insert_floating_checklist()
{
    e2e_open_note_panel "$1" "$2" "$3"
    e2e_open_popup e2e_click_open_panel_button Checklist
    e2e_click_menu_row "$E2E_POPUP" "Mirvo Style"
}

# e2e_click_note_panel_button WINDOW X Y TITLE: both of the above.
e2e_click_note_panel_button()
{
    e2e_open_note_panel "$1" "$2" "$3"
    e2e_click_open_panel_button "$4"
}

# e2e_hold_panel_row PANEL TITLE: presses the hold row of that title and keeps the button down
# until the program logs that the hold completed, then releases it; the row's alert asks next.
# Not to be called in a subshell.
e2e_hold_panel_row()
{
    local held
    # The alert the hold shows is told apart from the windows of that name already there (the
    # program's icon window is one).
    E2E_BEFORE_HOLD=$(e2e_windows_named '^Mirvo$')
    held=$(e2e_launch_log_count "hold completed: $2")
    e2e_at_logged_row "context panel" "$1" "$2" mousedown 1
    e2e_wait_for "[ \"\$(e2e_launch_log_count 'hold completed: $2')\" -gt $held ]" || {
        xdotool mouseup 1
        e2e_fail "holding \"$2\" did not complete"
    }
    xdotool mouseup 1
}

# e2e_new_alert PANEL: the first window of the program's name that is neither the panel nor
# one of those there before the hold.
e2e_new_alert()
{
    e2e_windows_named '^Mirvo$' | grep -vxF -e "$1" | grep -vxF -f <(echo "${E2E_BEFORE_HOLD:-}") | head -n 1
}

# e2e_confirm_hold_alert PANEL: the alert a completed hold shows (a new window of the program's
# name besides the panel) takes the keyboard; Return answers its first button, the confirming one.
e2e_confirm_hold_alert()
{
    local alert=""
    e2e_wait_for "alert=\$(e2e_new_alert '$1'); [ -n \"\$alert\" ]" ||
        e2e_fail "no alert after the hold"
    e2e_give_keyboard "$alert"
    e2e_press Return
}

# e2e_close_open_panel: Escape closes the open panel; waits until it has gone.
e2e_close_open_panel()
{
    e2e_give_keyboard "$E2E_PANEL"
    e2e_press Escape
    e2e_wait_for '[ -z "$(e2e_note_panel)" ]' || e2e_fail "Escape left the panel open"
}

# e2e_click_menu_row MENU TITLE: a click on the row of that title in a menu whose rows the
# program logs (the "Insert" menu), the menu's window as e2e_open_popup found it.
e2e_click_menu_row() { e2e_click_logged_row menu "$1" "$2"; }

# e2e_click_picker_row PICKER TITLE: a click on the row of that title in a caret picker (the
# folder picker), the picker's window as found when it showed.
e2e_click_picker_row() { e2e_click_logged_row picker "$1" "$2"; }

# Makes a note with the global New Note key and gives its text the keyboard; its window goes
# to E2E_NOTE. Not to be called in a subshell.
e2e_new_note_with_keyboard()
{
    local presented titled
    presented=$(e2e_new_notes_presented)
    titled=$(e2e_launch_log_count "title took the keyboard")
    e2e_press ctrl+alt+n
    E2E_NOTE=$(e2e_wait_for_window '^Mirvo note: ')
    # Such a note starts in its title once presented and its window has the keyboard: the click
    # comes after the title has it, or the title takes the keyboard back from the text, and the
    # keys after the text has taken them from the title.
    e2e_wait_for_new_notes_presented $((presented + 1))
    e2e_wait_for "[ \"\$(e2e_launch_log_count 'title took the keyboard')\" -gt $titled ]" ||
        e2e_fail "the new note's title did not take the keyboard"
    local focused
    focused=$(e2e_launch_log_count "note text took the keyboard")
    e2e_focus_note_text "$E2E_NOTE"
    e2e_wait_for "[ \"\$(e2e_launch_log_count 'note text took the keyboard')\" -gt $focused ]" ||
        e2e_fail "the note's text did not take the keyboard from its title"
}

# How many new notes the latest run has presented: a note from the New Note key is done
# appearing once its title is being edited (or that has been given up).
e2e_new_notes_presented() { e2e_launch_log_count "makeNewNote: title editing "; }

e2e_wait_for_new_notes_presented()
{
    e2e_wait_for "[ \"\$(e2e_new_notes_presented)\" -ge $1 ]" || e2e_fail "the new note was not presented"
}

# Whether a stored note reads exactly as the line given (see e2e_stored_notes).
e2e_stored_note_is() { e2e_stored_notes | grep -qxF -- "$1"; }

# Three lines per stored note, "E2E-NOTE text=... rich=... bold=...", "E2E-REDACTED text=...
# redacted=..." and "E2E-MARKS text=... italic=... links=LOCATION+LENGTH>TARGET,...
# headings=LOCATION+LENGTH:LEVEL,..." (its line breaks as a backslash and "n"), read back
# through the program's own rich-text reader (the StoredNoteReader of the editor tests).
e2e_stored_notes()
{
    local reader
    reader="$(dirname "$MIRVO_BINARY")/tests/test_editor"
    [ -x "$reader" ] || e2e_fail "no $reader"
    MIRVO_E2E_DATA_FOLDER="$(e2e_data_folder)" QT_QPA_PLATFORM=offscreen \
        "$reader" --gtest_filter='StoredNoteReader.*' | grep '^E2E-' || true
}

# e2e_first_text_line WINDOW: the first line of text below the title strip as "TOP BOTTOM RIGHT",
# RIGHT being the rightmost column that holds anything but paper; "-1 -1 -1" when there is none.
e2e_first_text_line()
{
    xwd -id "$1" -silent >"$E2E_ROOT/shot.xwd"
    python3 - "$E2E_ROOT/shot.xwd" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
width, height, luma = shot.width, shot.height, shot.luma
columns = range(12, width - 40)
paper = luma(width // 2, height - 30)
top = bottom = None
for y in range(56, height - 20):
    ink = any(abs(paper - luma(x, y)) > 120 for x in columns)
    if ink and top is None:
        top = y
    if top is not None and not ink:
        bottom = y - 1
        break
if top is None or bottom is None:
    print('-1 -1 -1')
    sys.exit()
right = max((x for x in columns for y in range(top - 4, bottom + 5)
             if abs(paper - luma(x, y)) > 25), default=-1)
print(top, bottom, right)
PY
}

# e2e_screen_shot FILE: the whole screen as it shows, an xwd file copied from the server's own
# framebuffer (set E2E_XVFB_FRAMEBUFFER=1 before e2e_setup). xwd -root pieces its picture
# together window by window where windows of other visuals show, and paints the corners a shaped
# window cuts away black.
e2e_screen_shot()
{
    [ -f "$E2E_ROOT/Xvfb_screen0" ] || e2e_fail "no framebuffer file: set E2E_XVFB_FRAMEBUFFER=1"
    cp "$E2E_ROOT/Xvfb_screen0" "$1"
}

# Reads an xwd screenshot of a window and prints, for the columns x0...x1 (and the rows from y0,
# 0 unless given):
#   rule Y          the first row the divider's hairline crosses nearly from end to end
#   ink TOP BOTTOM  each run of rows holding text ink, one per line of text
e2e_analyse_screenshot()
{
    python3 - "$@" <<'PY'
import sys
from xwd import Screenshot, luma
path, x0, x1 = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
y0 = int(sys.argv[4]) if len(sys.argv) > 4 else 0
shot = Screenshot(path)
columns = range(x0, min(x1, shot.width))
counts = {}
for y in range(shot.height):
    for x in columns:
        colour = shot.rgb(x, y)
        counts[colour] = counts.get(colour, 0) + 1
paper = luma(max(counts, key=counts.get))
rule, runs, start = None, [], None
for y in range(y0, shot.height):
    shades = [paper - shot.luma(x, y) for x in columns]
    faint = sum(1 for s in shades if s > 6)
    if rule is None and faint > 0.8 * len(shades):
        rule = y
    ink = any(s > 120 for s in shades)
    if ink and start is None:
        start = y
    if not ink and start is not None:
        runs.append((start, y - 1))
        start = None
print('rule', rule if rule is not None else -1)
for top, bottom in runs:
    print('ink', top, bottom)
PY
}

# e2e_color_box WINDOW R G B [TOLERANCE]: "left top right bottom" (window coordinates) of the
# pixels of a screenshot of the window within TOLERANCE (0 unless given) of the colour on every
# channel, counting rows with more than 20 such pixels; nothing when fewer than 20 rows have.
e2e_color_box()
{
    xwd -id "$1" -silent >"$E2E_ROOT/color-box.xwd" || return 1
    python3 - "$E2E_ROOT/color-box.xwd" "$2" "$3" "$4" "${5:-0}" <<'PY'
import sys
from xwd import Screenshot
shot = Screenshot(sys.argv[1])
colour = [int(v) for v in sys.argv[2:5]]
tolerance = int(sys.argv[5])
def near(rgb):
    return all(abs(c - w) <= tolerance for c, w in zip(rgb, colour))
rows = []
for y in range(shot.height):
    xs = [x for x in range(shot.width) if near(shot.rgb(x, y))]
    if len(xs) > 20:
        rows.append((y, xs[0], xs[-1]))
if len(rows) > 20:
    print(min(r[1] for r in rows), rows[0][0], max(r[2] for r in rows), rows[-1][0])
PY
}

# Starts the program, makes a new note with the hot key and clicks into its text until the note
# has the keyboard; the note's window is left in $note.
e2e_start_with_new_note()
{
    e2e_start_mirvo
    e2e_wait_for_log "Mirvo launched"
    e2e_new_note_with_keyboard
    note=$E2E_NOTE
}

# e2e_paste_png FILE: puts the PNG on the clipboard and pastes it with Ctrl+V into the window
# that has the keyboard.
e2e_paste_png()
{
    command -v xclip >/dev/null || e2e_fail "xclip is not installed (scripts/install-deps.sh)"
    xclip -selection clipboard -t image/png -i "$1" 2>/dev/null
    e2e_wait_for "xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qxF image/png" ||
        e2e_fail "the picture is not on the clipboard"
    xdotool key --delay 80 ctrl+v
}

# Note bubbles and the Spring. Screens here are 900 pixels high, one point to a pixel.
e2e_stacks_file() { echo "$(e2e_data_folder)/stacks.json"; }
e2e_stacks() { cat "$(e2e_stacks_file)" 2>/dev/null || echo "(no stacks.json)"; }
e2e_window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# "x bottom" of a window: its left edge and its distance from the screen's bottom.
e2e_window_place() { local x y _w h; read -r x y _w h <<<"$(e2e_window_geometry "$1")"; echo "$x $((900 - y - h))"; }
e2e_note_bubbles() { e2e_windows_named '^Mirvo note bubble'; }
e2e_title_rails() { e2e_windows_named '^Mirvo title rail'; }
# "x bottom id" of every shown note bubble, lowest first.
e2e_bubble_places() { local b; for b in $(e2e_note_bubbles); do echo "$(e2e_window_place "$b") $b"; done | sort -n -k2; }
e2e_bubble_places_line() { e2e_bubble_places | cut -d' ' -f1,2 | paste -sd,; }

# e2e_spring_column_of N X BOTTOM: N bubbles shown above an anchor placed at "X BOTTOM", in its
# x, 64.2 points apart, the first one step above the anchor (each edge rounds to the pixel apart).
e2e_spring_column_of()
{
    e2e_bubble_places | awk -v n="$1" -v x="$2" -v bottom="$3" '
        { if ($1 != x) bad = 1; want = bottom + 64.2 * NR; if ($2 < want - 1 || $2 > want + 1) bad = 1 }
        END { exit (NR == n && !bad) ? 0 : 1 }'
}

# Rests the pointer on the note window's title until its rail shows beside it, and clicks the
# rail's collapse chip, the lowest of its column.
e2e_click_collapse_chip()
{
    local window=$1 rail="" rail_x rail_y rail_h
    xdotool mousemove --window "$window" 150 16
    e2e_wait_for 'rail=$(e2e_title_rails | head -n 1); [ -n "$rail" ]' ||
        e2e_fail "no title rail beside note $(xdotool getwindowname "$window")"
    e2e_wait_for_window_at_rest "$rail"
    read -r rail_x rail_y _ rail_h <<<"$(e2e_window_geometry "$rail")"
    xdotool mousemove $((rail_x + 23)) $((rail_y + rail_h - 22)) click 1
}

# e2e_collapse_note TITLE X Y: collapses the note titled TITLE to its bubble, rests the pointer
# at X Y and waits until the note's window has gone and its rail with it, so that the next
# hover finds only its own note's rail.
e2e_collapse_note()
{
    local window collapsed
    window=$(e2e_note_window_titled "$1")
    [ -n "$window" ] || e2e_fail "no open note $1 (notes: $(e2e_note_windows | wc -l))"
    collapsed=$(e2e_launch_log_count "Announced: Note collapsed to bubble")
    e2e_click_collapse_chip "$window"
    e2e_wait_for "[ \"\$(e2e_launch_log_count 'Announced: Note collapsed to bubble')\" -gt $collapsed ] &&
                  ! e2e_window_shown $window" ||
        e2e_fail "note $1 did not collapse to a bubble (its window shown:" \
                 "$(e2e_window_shown "$window" && echo yes || echo no))"
    xdotool mousemove "$2" "$3"
    e2e_wait_for '[ -z "$(e2e_title_rails)" ]' || e2e_fail "the rail stayed after note $1 collapsed: $(e2e_title_rails)"
}

# e2e_spring_pills_between MIN_X MAX_X: the shown Spring reveal pills whose centre lies between
# those x.
e2e_spring_pills_between()
{
    local window x _y w _h
    for window in $(e2e_windows_named '^Mirvo reveal pill$'); do
        read -r x _y w _h <<<"$(e2e_window_geometry "$window")"
        [ $((x + w / 2)) -ge "$1" ] && [ $((x + w / 2)) -le "$2" ] && echo "$window"
    done
    return 0
}

# e2e_reveal_spring [MIN_X MAX_X]: a formed Spring waits hidden behind a pill at its screen
# edge; the pointer rests on the shown pill (the one whose centre lies between MIN_X and MAX_X)
# until the anchor maps, as a hand reveals it. The anchor's id goes to anchor; the pointer stays
# on the pill, beside the anchor, where the Spring stays revealed.
e2e_reveal_spring()
{
    local min_x=${1:-0} max_x=${2:-100000} pill="" x y w h
    e2e_wait_for 'pill=$(e2e_spring_pills_between "$min_x" "$max_x" | head -n 1); [ -n "$pill" ]' ||
        e2e_fail "no Spring reveal pill shows between x $min_x and $max_x" \
                 "(made: '$(e2e_made_windows_named '^Mirvo reveal pill$')')"
    e2e_wait_for_window_at_rest "$pill"
    read -r x y w h <<<"$(e2e_window_geometry "$pill")"
    # Resting, not sweeping: one move onto the pill's middle, then the pointer stays.
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    anchor=""
    e2e_wait_for 'anchor=$(e2e_windows_named "^Mirvo Spring$" | head -n 1); [ -n "$anchor" ]' ||
        e2e_fail "resting on the pill at $x $y ${w}x$h revealed no Spring anchor" \
                 "(made: '$(e2e_made_windows_named '^Mirvo Spring$')')"
    e2e_wait_for_window_at_rest "$anchor"
}

# e2e_toggle_full_picture KEYS: presses the Full Picture's keys until the program takes the
# toggle: one within 0.65 s of the last (timed when the program handles it) or while the overview
# is still moving is ignored, and a busy machine can hold a press back past any fixed wait. Each
# press waits for the program's answer to it before the next.
e2e_toggle_full_picture()
{
    local taken ignored deadline=$(($(e2e_now_us) + 10000000))
    while :; do
        taken=$(e2e_launch_log_count "Full Picture toggled")
        ignored=$(e2e_launch_log_count "Full Picture toggle ignored")
        e2e_press "$@"
        e2e_wait_for "[ \"\$(e2e_launch_log_count 'Full Picture toggled')\" -gt $taken ] ||
                      [ \"\$(e2e_launch_log_count 'Full Picture toggle ignored')\" -gt $ignored ]" || {
            e2e_fail_if_mirvo_ended "$* reached no Full Picture toggle"
            e2e_fail "$* reached no Full Picture toggle"
        }
        [ "$(e2e_launch_log_count "Full Picture toggled")" -gt "$taken" ] && return
        [ "$(e2e_now_us)" -lt "$deadline" ] || e2e_fail "$* was ignored by the Full Picture toggle for 10 s"
    done
}
