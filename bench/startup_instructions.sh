#!/usr/bin/env bash
# The launch in instructions, against the bare Qt program of bench/startup.sh: the clock's
# figures there wander by more than a cut of a few million instructions saves, a count does
# not. The setup is startup.sh's: 200 notes of which 20 are open, a returning user, Xvfb and no
# window manager. Each program runs under callgrind, one profile a thread, and is dumped once
# all 20 windows are shown, the screen has been still for a while and the program has stopped
# running (its threads ran less than 2 % of the last second). Printed are the instructions of
# the main thread, of the whole process and of the loader (its `_dl_*` entries, inclusive),
# each with the ratio to the bare program, as medians of the runs (the main thread's wander by
# about half a million between runs). Takes about 20 s a run, more where a run has to be made
# again (below).
#   bench/startup_instructions.sh [build-dir]      MIRVO_BENCH_RUNS=3 by default
# MIRVO_BENCH_PROFILES=DIR keeps the last run's profiles there, for callgrind_annotate; they go
# otherwise.
set -euo pipefail
build_dir=${1:-build}
runs=${MIRVO_BENCH_RUNS:-3}
open_notes=20
# Under callgrind a paint takes some fifty times as long: the screen is still once it has not
# changed for this long.
quiet_ms=3000
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/../tests/e2e/lib/mirvo-e2e.sh"
E2E_XVFB_FRAMEBUFFER=1
E2E_TIMEOUT=${E2E_TIMEOUT:-300}
source "$bench_dir/lib/seed-notes.sh"
source "$bench_dir/lib/launch-bench.sh"
command -v valgrind >/dev/null || e2e_fail "valgrind is not installed (scripts/install-deps.sh)"
mirvo_binary=$(readlink -f "$build_dir/mirvo")
launch_bench_setup "$mirvo_binary"
seed="$E2E_ROOT/seed.json"
bench_seed_notes 200 "$open_notes" "$seed"
launch_returning_user "$mirvo_binary" "$seed" "$E2E_ROOT/open-user"

# Whether the program's threads have run less than 20 ms in the second that just ended: each
# call that finds a second gone since the window opened judges it and opens the next one.
window_started_us=0
window_run_us=0
ran_little_for_a_second()
{
    local now run
    now=$(e2e_now_us)
    read -r _ _ run < <(launch_processor_time "$MIRVO_PID")
    if [ "$window_started_us" -eq 0 ]; then
        window_started_us=$now window_run_us=$run
        return 1
    fi
    [ $((now - window_started_us)) -ge 1000000 ] || return 1
    [ $((run - window_run_us)) -lt 20000 ] && return 0
    window_started_us=$now window_run_us=$run
    return 1
}

wait_until_idle()
{
    window_started_us=0
    e2e_wait_for ran_little_for_a_second || e2e_fail "the program kept running"
}

# profile_run NAME BINARY [ARGUMENTS]: runs the program under callgrind and dumps its profiles,
# NAME.1-01 for the main thread and one more for each other thread, into $E2E_ROOT/profiles.
profile_run()
{
    local name=$1 started grabber wrapper="$E2E_ROOT/$1-under-callgrind"
    shift
    # As the first session left it: a run ended by SIGKILL would leave a crash to report.
    launch_restore_user "$E2E_ROOT/open-user"
    mkdir -p "$E2E_ROOT/profiles"
    printf '#!/bin/sh\nexec valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file=%s %s "$@"\n' \
        "$E2E_ROOT/profiles/$name" "$1" >"$wrapper"
    chmod +x "$wrapper"
    shift
    MIRVO_BINARY=$wrapper
    started=$(e2e_now_us)
    "$screen_changes" "$E2E_ROOT/Xvfb_screen0" "$started" "$quiet_ms" \
        $((started + E2E_TIMEOUT * 1000000)) >/dev/null &
    grabber=$!
    e2e_start_mirvo "$@"
    e2e_wait_for '[ "$(launch_shown_windows)" -ge "$open_notes" ] || e2e_mirvo_ended' || true
    e2e_fail_if_mirvo_ended "$name ended before showing $open_notes windows"
    [ "$(launch_shown_windows)" -ge "$open_notes" ] || e2e_fail "$name did not show $open_notes windows"
    wait "$grabber" || e2e_fail "the screen grabber failed"
    wait_until_idle
    local said
    said=$(callgrind_control -d "$MIRVO_PID" 2>&1) || e2e_fail "callgrind did not dump $name: $said"
    e2e_stop_mirvo KILL
}

# profile NAME BINARY [ARGUMENTS]: profile_run, again where Mirvo turned active before the dump.
# The X server hands its key note the focus at a moment of its own, and the program's work on
# turning active (some 7M instructions) would fall before the dump in one run and after it in
# the next; counted are launches where it falls after.
profile()
{
    local run
    for run in 1 2 3 4 5 6; do
        profile_run "$@"
        e2e_launch_log_has "application became active" || return 0
        echo "$1 turned active before the dump: run again" >&2
        rm -f "$E2E_ROOT/profiles/$1"*
    done
    e2e_fail "$1 turned active before the dump in every run"
}

# The instructions in the profiles named, each file's total summed.
instructions() { awk '/^totals:/ { sum += $2 } END { printf "%d\n", sum }' "$@"; }

# The loader's instructions in the profiles named, inclusive: the start's loading and
# relocating of the libraries the program names (_dl_start), the modules and plugins opened
# later (_dl_open, with the constructors they run) and the lazy bindings
# (_dl_runtime_resolve*), printed as "TOTAL START OPENED BINDINGS".
loader_instructions()
{
    local file
    for file in "$@"; do
        callgrind_annotate --inclusive=yes --threshold=100 "$file" 2>/dev/null
    done | awk '
        { gsub(",", "", $1) }
        /:_dl_start \[/ { start += $1 }
        /:_dl_open \[/ { opened += $1 }
        /:_dl_runtime_resolve[a-z_]* \[/ { bindings += $1 }
        END { printf "%d %d %d %d\n", start + opened + bindings, start, opened, bindings }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
millions() { awk -v n="$1" 'BEGIN { printf "%.1fM", n / 1000000 }'; }

# figures NAME: the main thread's instructions, the whole process's, its threads, and the
# loader's four figures, of NAME's profiles.
figures()
{
    local profiles=("$E2E_ROOT"/profiles/"$1".1-*)
    echo "$(instructions "${profiles[0]}") $(instructions "${profiles[@]}") ${#profiles[@]}" \
        "$(loader_instructions "${profiles[@]}")"
}

# The median of column COLUMN of the rows given.
median()
{
    local column=$1
    shift
    printf '%s\n' "$@" | awk -v column="$column" '{ print $column }' | sort -n |
        sed -n "$((($# + 1) / 2))p"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
mirvo_runs=() bare_runs=()
for run in $(seq "$runs"); do
    rm -rf "$E2E_ROOT/profiles"
    profile mirvo "$mirvo_binary"
    profile bare "$bare" "$seed"
    mirvo_runs+=("$(figures mirvo)") bare_runs+=("$(figures bare)")
    printf 'run %d: main thread: Mirvo %s instructions, bare Qt %s\n' "$run" \
        "$(millions "${mirvo_runs[-1]%% *}")" "$(millions "${bare_runs[-1]%% *}")"
done
# Column by column: main thread, whole process, threads, loader, its start, opened, bindings.
read -r mirvo_main mirvo_all mirvo_threads mirvo_loader mirvo_start mirvo_opened mirvo_bindings \
    < <(for column in 1 2 3 4 5 6 7; do median "$column" "${mirvo_runs[@]}"; done | xargs)
read -r bare_main bare_all bare_threads bare_loader bare_start bare_opened bare_bindings \
    < <(for column in 1 2 3 4 5 6 7; do median "$column" "${bare_runs[@]}"; done | xargs)

echo "--- medians of $runs runs ---"
printf 'load average (1, 5, 15 min) before: %s, after: %s\n' "$load_before" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf 'main thread: Mirvo %s instructions, bare Qt %s: ratio %s\n' \
    "$(millions "$mirvo_main")" "$(millions "$bare_main")" "$(ratio "$mirvo_main" "$bare_main")"
printf 'whole process: Mirvo %s instructions in %d threads, bare Qt %s in %d: ratio %s\n' \
    "$(millions "$mirvo_all")" "$mirvo_threads" "$(millions "$bare_all")" "$bare_threads" \
    "$(ratio "$mirvo_all" "$bare_all")"
printf 'the loader: Mirvo %s instructions (start %s, opened later %s, lazy bindings %s), bare Qt %s (%s, %s, %s): ratio %s\n' \
    "$(millions "$mirvo_loader")" "$(millions "$mirvo_start")" "$(millions "$mirvo_opened")" \
    "$(millions "$mirvo_bindings")" "$(millions "$bare_loader")" "$(millions "$bare_start")" \
    "$(millions "$bare_opened")" "$(millions "$bare_bindings")" "$(ratio "$mirvo_loader" "$bare_loader")"
if [ -n "${MIRVO_BENCH_PROFILES:-}" ]; then
    mkdir -p "$MIRVO_BENCH_PROFILES"
    cp "$E2E_ROOT"/profiles/*.1-* "$MIRVO_BENCH_PROFILES/"
fi
