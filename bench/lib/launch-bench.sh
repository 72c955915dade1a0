# Shared by the launch benchmarks (startup.sh, startup_instructions.sh); sourced, not run, after
# tests/e2e/lib/mirvo-e2e.sh and e2e_setup.

# The visible note windows of the program started last.
launch_shown_windows() { xdotool search --all --onlyvisible --pid "$MIRVO_PID" --name '^Mirvo note: ' 2>/dev/null | wc -l; }

# launch_processor_time PID: the user and system milliseconds PID has used, the system
# milliseconds alone (both in clock ticks, fields 14 and 15 after the command name, which may
# hold spaces), and the microseconds its threads have run, read at the same moment: the finer
# clock, from the process's processor-time clock (clock_getcpuclockid's, which Linux numbers
# from the pid), which keeps the time of threads that have ended, as the ticks do and a sum of
# the live threads' schedstat would not. Each tick figure is cut down to whole ticks, so their
# sum may fall short of the run time by up to two ticks.
launch_processor_time()
{
    local ticks run_ns
    ticks=$(sed 's/.*) //' "/proc/$1/stat")
    run_ns=$(python3 -c 'import sys, time; pid = int(sys.argv[1]); print(time.clock_gettime_ns(((~pid) << 3) | 2))' "$1")
    awk -v hz="$(getconf CLK_TCK)" -v ticks="$ticks" -v run_ns="$run_ns" 'BEGIN {
        split(ticks, f, " "); printf "%d %d %d\n", (f[12] + f[13]) * 1000 / hz, f[13] * 1000 / hz, run_ns / 1000 }'
}

launch_user_folders() { echo "$XDG_DATA_HOME/Mirvo" "$XDG_CONFIG_HOME/Mirvo" "$XDG_CACHE_HOME/Mirvo" "$XDG_STATE_HOME/Mirvo"; }

# launch_returning_user BINARY NOTES SNAPSHOT: a first session on the notes file, ended by
# SIGTERM once its own first work (previews and search items written, the day's backup made) is
# on disk, leaves what a returning user's launch starts from: the folders are kept in SNAPSHOT.
# Its preferences keep the welcome window, the tour and the sync offer out.
launch_returning_user()
{
    # shellcheck disable=SC2046 # the folders are words
    rm -rf $(launch_user_folders)
    mkdir -p "$XDG_DATA_HOME/Mirvo"
    echo '{"hasShownWelcomeNote": true}' >"$XDG_DATA_HOME/Mirvo/preferences.json"
    cp "$2" "$XDG_DATA_HOME/Mirvo/notes.json"
    MIRVO_BINARY=$1
    e2e_start_mirvo
    e2e_wait_for_log "launch preview warm-up"
    e2e_wait_until_files_settle
    e2e_stop_mirvo TERM
    local folder kept
    for folder in $(launch_user_folders); do
        kept="$3/$(basename "${folder%/*}")"
        mkdir -p "$kept"
        [ ! -d "$folder" ] || cp -a "$folder" "$kept/"
    done
}

# Puts the folders of a returning user's snapshot back, as they were after the first session.
launch_restore_user()
{
    # shellcheck disable=SC2046
    rm -rf $(launch_user_folders)
    local folder kept
    for folder in $(launch_user_folders); do
        kept="$1/$(basename "${folder%/*}")/Mirvo"
        [ ! -d "$kept" ] || cp -a "$kept" "${folder%/*}/"
    done
    : >"$E2E_ROOT/mirvo.log"
}

# launch_bench_setup BINARY: the test session for BINARY, the pointer where no note lies (a
# hovered note repaints its chrome, which is not the launch's), and the two helpers compiled into
# it: the bare Qt program the launch is measured against ($bare, bench/lib/bare-notes.cpp) and the
# screen grabber ($screen_changes, bench/lib/screen-changes.cpp).
launch_bench_setup()
{
    local sources
    sources=$(dirname "${BASH_SOURCE[0]}")
    e2e_setup "$1"
    xdotool mousemove 1430 890
    bare="$E2E_ROOT/bare-notes"
    # shellcheck disable=SC2046 # pkg-config prints words
    "${CXX:-c++}" -O2 -fPIC -std=c++17 "$sources/bare-notes.cpp" -o "$bare" \
        $(pkg-config --cflags --libs Qt6Widgets) || e2e_fail "the bare Qt program did not build"
    screen_changes="$E2E_ROOT/screen-changes"
    "${CXX:-c++}" -O2 -std=c++17 "$sources/screen-changes.cpp" -o "$screen_changes" ||
        e2e_fail "the screen grabber did not build"
}
