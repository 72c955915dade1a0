#!/usr/bin/env bash
# Whole-process start-up under Xvfb, against a bare Qt program in the same run: 200 notes of
# which 20 are open, and a returning user's preferences (no welcome window, tour or sync offer).
# Measured for both are
# - shown: the time from starting the program until all 20 note windows are on the display;
# - painted: the time until the screen stopped changing, the screen grabbed once a frame from
#   the X server's framebuffer (bench/lib/screen-changes.cpp), so that windows shown before
#   their paper and text are drawn do not pass for a launch that is over;
# - the resident memory and the processor time (user and system, every thread) once the screen
#   has been still for a second, the latter in clock ticks and, finer, as its threads' run time
#   in nanoseconds (a thread that has already ended is missing from the latter);
# and printed are the ratios against their targets. The bare program (bench/lib/bare-notes.cpp)
# shows the same 20 texts in frameless QTextEdit windows of the same geometry and titles; both
# helpers are compiled here. The rounds alternate the two programs, so a busy moment of the
# machine falls on both. Mirvo's own trace of where its start-up time goes is printed from the
# last round (QT_LOGGING_RULES="com.mirvo.app.Startup.info=true"), and the load of the machine
# before and after the rounds.
#   bench/startup.sh [build-dir]      MIRVO_BENCH_RUNS=7 by default
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-7}
open_notes=20
# The screen has stopped changing once it has been still this long; memory and processor time
# are read then.
quiet_ms=1000
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/../tests/e2e/lib/mirvo-e2e.sh"
E2E_XVFB_FRAMEBUFFER=1
source "$bench_dir/lib/seed-notes.sh"
source "$bench_dir/lib/launch-bench.sh"
mirvo_binary=$build_dir/mirvo
launch_bench_setup "$mirvo_binary"

seed="$E2E_ROOT/seed.json"
bench_seed_notes 200 "$open_notes" "$seed"
jq '.notes[].isOpen = false' "$seed" >"$E2E_ROOT/closed.json"

# Starts BINARY [ARGUMENTS] and waits for WINDOWS note windows and then for the screen to be
# still; sets shown_us and painted_us (the microseconds until they were all shown, and until the
# screen last changed), rss_kb (the resident memory then), cpu_ms (the user and system time it
# had used by then), sys_ms (the system time alone) and run_us (the time its threads ran). Not
# in a subshell: the e2e helpers count the launches.
measure()
{
    local windows=$1 started grabber changes="$E2E_ROOT/screen-changes.txt"
    shown_us=0 painted_us=0
    shift
    MIRVO_BINARY=$1
    shift
    started=$(e2e_now_us)
    "$screen_changes" "$E2E_ROOT/Xvfb_screen0" "$started" "$quiet_ms" \
        $((started + E2E_TIMEOUT * 1000000)) >"$changes" &
    grabber=$!
    e2e_start_mirvo "$@"
    if [ "$windows" -gt 0 ]; then
        until [ "$(launch_shown_windows)" -ge "$windows" ]; do
            e2e_fail_if_mirvo_ended "it ended before showing $windows windows"
            [ $(($(e2e_now_us) - started)) -lt $((E2E_TIMEOUT * 1000000)) ] || e2e_fail "not all $windows windows showed"
            sleep 0.002
        done
        shown_us=$(($(e2e_now_us) - started))
    fi
    [ "$MIRVO_BINARY" = "$bare" ] || e2e_wait_for_log "window manager started"
    wait "$grabber" || e2e_fail "the screen grabber failed"
    [ $(($(e2e_now_us) - started)) -lt $((E2E_TIMEOUT * 1000000)) ] ||
        e2e_fail "the screen did not stop changing within $E2E_TIMEOUT s"
    if [ -s "$changes" ]; then
        painted_us=$(($(tail -n 1 "$changes" | cut -d' ' -f1) - started))
    fi
    rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$MIRVO_PID/status")
    read -r cpu_ms sys_ms run_us < <(launch_processor_time "$MIRVO_PID")
    e2e_stop_mirvo TERM
}

load() { cut -d' ' -f1-3 /proc/loadavg; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

launch_returning_user "$mirvo_binary" "$seed" "$E2E_ROOT/open-user"
launch_returning_user "$mirvo_binary" "$E2E_ROOT/closed.json" "$E2E_ROOT/closed-user"
launch_restore_user "$E2E_ROOT/closed-user"
measure 0 "$mirvo_binary"
closed_rss=$rss_kb

load_before=$(load)
mirvo_times=() bare_times=() mirvo_paints=() bare_paints=()
mirvo_rss=() bare_rss=() mirvo_cpu=() bare_cpu=() mirvo_sys=() bare_sys=() mirvo_run=() bare_run=()
for run in $(seq "$runs"); do
    launch_restore_user "$E2E_ROOT/open-user"
    QT_LOGGING_RULES="com.mirvo.app.Startup.info=true" measure "$open_notes" "$mirvo_binary"
    mirvo_times+=("$shown_us") mirvo_paints+=("$painted_us") mirvo_rss+=("$rss_kb") mirvo_cpu+=("$cpu_ms") mirvo_sys+=("$sys_ms") mirvo_run+=("$run_us")
    cp "$E2E_ROOT/mirvo.log" "$E2E_ROOT/trace.log"
    measure "$open_notes" "$bare" "$seed"
    bare_times+=("$shown_us") bare_paints+=("$painted_us") bare_rss+=("$rss_kb") bare_cpu+=("$cpu_ms") bare_sys+=("$sys_ms") bare_run+=("$run_us")
    printf 'run %d: %d windows shown after %d ms (bare Qt %d ms), painted after %d ms (bare Qt %d ms), RSS %d MB (bare Qt %d MB), CPU %d ms (bare Qt %d ms), run %.1f ms (bare Qt %.1f ms)\n' \
        "$run" "$open_notes" $((mirvo_times[-1] / 1000)) $((bare_times[-1] / 1000)) \
        $((mirvo_paints[-1] / 1000)) $((bare_paints[-1] / 1000)) \
        $((mirvo_rss[-1] / 1024)) $((bare_rss[-1] / 1024)) "${mirvo_cpu[-1]}" "${bare_cpu[-1]}" \
        "$(ms "${mirvo_run[-1]}")" "$(ms "${bare_run[-1]}")"
done

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "NOT met") }'; }
mirvo_time=$(median "${mirvo_times[@]}") bare_time=$(median "${bare_times[@]}")
mirvo_paint=$(median "${mirvo_paints[@]}") bare_paint=$(median "${bare_paints[@]}")
mirvo_mem=$(median "${mirvo_rss[@]}") bare_mem=$(median "${bare_rss[@]}")
mirvo_cpu_ms=$(median "${mirvo_cpu[@]}") bare_cpu_ms=$(median "${bare_cpu[@]}")
mirvo_sys_ms=$(median "${mirvo_sys[@]}") bare_sys_ms=$(median "${bare_sys[@]}")
mirvo_run_us=$(median "${mirvo_run[@]}") bare_run_us=$(median "${bare_run[@]}")
time_ratio=$(ratio "$mirvo_time" "$bare_time") rss_ratio=$(ratio "$mirvo_mem" "$bare_mem")
paint_ratio=$(ratio "$mirvo_paint" "$bare_paint") cpu_ratio=$(ratio "$mirvo_cpu_ms" "$bare_cpu_ms")
run_ratio=$(ratio "$mirvo_run_us" "$bare_run_us")

echo "--- where Mirvo's start-up time went (last run) ---"
grep -F 'com.mirvo.app.Startup' "$E2E_ROOT/trace.log" | grep -vF 'note window painted' ||
    grep -iF 'startup' "$E2E_ROOT/trace.log" || true
printf 'note windows painted: %d paints of %d windows\n' \
    "$(grep -cF 'note window painted' "$E2E_ROOT/trace.log" || true)" \
    "$(grep -oE 'note window painted: [0-9a-f-]+' "$E2E_ROOT/trace.log" | sort -u | wc -l)"
echo "---"
printf 'load average (1, 5, 15 min) before the rounds: %s, after: %s\n' "$load_before" "$(load)"
printf 'all %d windows shown: Mirvo median %d ms, bare Qt median %d ms: ratio %s (target <= 1.1: %s)\n' \
    "$open_notes" $((mirvo_time / 1000)) $((bare_time / 1000)) "$time_ratio" "$(verdict "$time_ratio" 1.1)"
printf 'screen painted: Mirvo median %d ms, bare Qt median %d ms: ratio %s (target <= 1.3: %s)\n' \
    $((mirvo_paint / 1000)) $((bare_paint / 1000)) "$paint_ratio" "$(verdict "$paint_ratio" 1.3)"
printf 'resident memory once settled: Mirvo median %d MB, bare Qt median %d MB: ratio %s (target <= 1.3: %s)\n' \
    $((mirvo_mem / 1024)) $((bare_mem / 1024)) "$rss_ratio" "$(verdict "$rss_ratio" 1.3)"
printf 'processor time once settled: Mirvo median %d ms (system %d), bare Qt median %d ms (system %d): ratio %s (target <= 2: %s)\n' \
    "$mirvo_cpu_ms" "$mirvo_sys_ms" "$bare_cpu_ms" "$bare_sys_ms" "$cpu_ratio" "$(verdict "$cpu_ratio" 2)"
printf 'the same by its threads'"'"' run time: Mirvo median %s ms, bare Qt median %s ms: ratio %s (target <= 2: %s)\n' \
    "$(ms "$mirvo_run_us")" "$(ms "$bare_run_us")" "$run_ratio" "$(verdict "$run_ratio" 2)"
printf 'Mirvo with all 200 notes closed: %d MB; %d kB per open note (target < 8 MB)\n' \
    $((closed_rss / 1024)) $(((mirvo_mem - closed_rss) / open_notes))
