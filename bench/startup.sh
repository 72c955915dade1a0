#!/usr/bin/env bash
# Whole-process start-up under Xvfb, against a bare Qt program in the same run: 200 notes of
# which 20 are open. Measured for both are the time from starting the program until all 20 note
# windows are on the display, and the resident memory once they are shown and the program has
# settled; printed are the two ratios. The bare program (bench/lib/bare-notes.cpp) shows the same
# 20 texts in frameless QTextEdit windows of the same geometry and titles; it is compiled here.
# The rounds alternate the two programs, so a busy moment of the machine falls on both. Mirvo's
# own trace of where its start-up time goes is printed from the last round
# (QT_LOGGING_RULES="com.mirvo.app.Startup.info=true").
#   bench/startup.sh [build-dir]      MIRVO_BENCH_RUNS=5 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-5}
open_notes=20
# Memory is read this long after the last window shows: deferred work has run by then.
settle_seconds=0.5
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/../tests/e2e/lib/mirvo-e2e.sh"
source "$bench_dir/lib/seed-notes.sh"
mirvo_binary=$build_dir/mirvo
e2e_setup "$mirvo_binary"
# The pointer where no note lies: a hovered note repaints its chrome, which is not the launch's.
xdotool mousemove 1430 890

bare="$E2E_ROOT/bare-notes"
# shellcheck disable=SC2046 # pkg-config prints words
"${CXX:-c++}" -O2 -fPIC -std=c++17 "$bench_dir/lib/bare-notes.cpp" -o "$bare" \
    $(pkg-config --cflags --libs Qt6Widgets) || e2e_fail "the bare Qt program did not build"

seed="$E2E_ROOT/seed.json"
bench_seed_notes 200 "$open_notes" "$seed"
jq '.notes[].isOpen = false' "$seed" >"$E2E_ROOT/closed.json"

fresh_data()
{
    rm -rf "$XDG_DATA_HOME/Mirvo" "$XDG_CONFIG_HOME/Mirvo"
    mkdir -p "$XDG_DATA_HOME/Mirvo"
    echo '{"hasShownWelcomeNote": true}' >"$XDG_DATA_HOME/Mirvo/preferences.json"
    cp "$1" "$XDG_DATA_HOME/Mirvo/notes.json"
    : >"$E2E_ROOT/mirvo.log"
}

# The visible note windows of the program started last.
shown_windows() { xdotool search --all --onlyvisible --pid "$MIRVO_PID" --name '^Mirvo note: ' 2>/dev/null | wc -l; }

# Starts BINARY [ARGUMENTS] and waits for WINDOWS note windows; sets shown_us (the microseconds
# until they were all shown), rss_kb (the resident memory once settled) and cpu_ms (the user and
# system time it had used by then). Not in a subshell: the e2e helpers count the launches.
measure()
{
    local windows=$1 started
    shown_us=0
    shift
    MIRVO_BINARY=$1
    shift
    started=$(e2e_now_us)
    e2e_start_mirvo "$@"
    if [ "$windows" -gt 0 ]; then
        until [ "$(shown_windows)" -ge "$windows" ]; do
            e2e_fail_if_mirvo_ended "it ended before showing $windows windows"
            [ $(($(e2e_now_us) - started)) -lt $((E2E_TIMEOUT * 1000000)) ] || e2e_fail "not all $windows windows showed"
            sleep 0.002
        done
        shown_us=$(($(e2e_now_us) - started))
    fi
    [ "$MIRVO_BINARY" = "$bare" ] || e2e_wait_for_log "window manager started"
    sleep "$settle_seconds"
    rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$MIRVO_PID/status")
    # Fields 14 and 15 after the command name, which may hold spaces: in clock ticks.
    cpu_ms=$(sed 's/.*) //' "/proc/$MIRVO_PID/stat" |
        awk -v hz="$(getconf CLK_TCK)" '{printf "%d", ($12 + $13) * 1000 / hz}')
    e2e_stop_mirvo TERM
}

fresh_data "$E2E_ROOT/closed.json"
measure 0 "$mirvo_binary"
closed_rss=$rss_kb

mirvo_times=() bare_times=() mirvo_rss=() bare_rss=() mirvo_cpu=() bare_cpu=()
for run in $(seq "$runs"); do
    fresh_data "$seed"
    QT_LOGGING_RULES="com.mirvo.app.Startup.info=true" measure "$open_notes" "$mirvo_binary"
    mirvo_times+=("$shown_us") mirvo_rss+=("$rss_kb") mirvo_cpu+=("$cpu_ms")
    cp "$E2E_ROOT/mirvo.log" "$E2E_ROOT/trace.log"
    measure "$open_notes" "$bare" "$seed"
    bare_times+=("$shown_us") bare_rss+=("$rss_kb") bare_cpu+=("$cpu_ms")
    printf 'run %d: %d windows shown after %d ms (bare Qt %d ms), RSS %d MB (bare Qt %d MB), CPU %d ms (bare Qt %d ms)\n' \
        "$run" "$open_notes" $((mirvo_times[-1] / 1000)) $((bare_times[-1] / 1000)) \
        $((mirvo_rss[-1] / 1024)) $((bare_rss[-1] / 1024)) "${mirvo_cpu[-1]}" "${bare_cpu[-1]}"
done

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "NOT met") }'; }
mirvo_time=$(median "${mirvo_times[@]}") bare_time=$(median "${bare_times[@]}")
mirvo_mem=$(median "${mirvo_rss[@]}") bare_mem=$(median "${bare_rss[@]}")
mirvo_cpu_ms=$(median "${mirvo_cpu[@]}") bare_cpu_ms=$(median "${bare_cpu[@]}")
time_ratio=$(ratio "$mirvo_time" "$bare_time") rss_ratio=$(ratio "$mirvo_mem" "$bare_mem")

echo "--- where Mirvo's start-up time went (last run) ---"
grep -F 'com.mirvo.app.Startup' "$E2E_ROOT/trace.log" | grep -vF 'note window painted' ||
    grep -iF 'startup' "$E2E_ROOT/trace.log" || true
printf 'note windows painted: %d paints of %d windows\n' \
    "$(grep -cF 'note window painted' "$E2E_ROOT/trace.log" || true)" \
    "$(grep -oE 'note window painted: [0-9a-f-]+' "$E2E_ROOT/trace.log" | sort -u | wc -l)"
echo "---"
printf 'all %d windows shown: Mirvo median %d ms, bare Qt median %d ms: ratio %s (target <= 1.5: %s)\n' \
    "$open_notes" $((mirvo_time / 1000)) $((bare_time / 1000)) "$time_ratio" "$(verdict "$time_ratio" 1.5)"
printf 'resident memory once shown: Mirvo median %d MB, bare Qt median %d MB: ratio %s (target <= 1.4: %s)\n' \
    $((mirvo_mem / 1024)) $((bare_mem / 1024)) "$rss_ratio" "$(verdict "$rss_ratio" 1.4)"
printf 'processor time once settled: Mirvo median %d ms, bare Qt median %d ms: ratio %s\n' \
    "$mirvo_cpu_ms" "$bare_cpu_ms" "$(ratio "$mirvo_cpu_ms" "$bare_cpu_ms")"
printf 'Mirvo with all 200 notes closed: %d MB; %d kB per open note (target < 8 MB)\n' \
    $((closed_rss / 1024)) $(((mirvo_mem - closed_rss) / open_notes))
