# Shared by the idle processor time benchmarks; sourced after tests/e2e/lib/mirvo-e2e.sh, not run.

# User and system time of the program so far, in clock ticks (fields 14 and 15; the command
# name before them may hold spaces).
bench_cpu_ticks() { sed 's/.*) //' "/proc/$MIRVO_PID/stat" | awk '{print $12 + $13}'; }

# bench_report_idle_cpu WHAT SECONDS TARGET: samples the running program's share of one core over
# SECONDS, stops it and prints the share against the target percentage, with the number of
# windows it showed.
bench_report_idle_cpu()
{
    local shown started_us started_ticks ended_us ended_ticks percent verdict
    shown=$(xdotool search --onlyvisible --pid "$MIRVO_PID" 2>/dev/null | grep -cx '[0-9]\+' || true)
    started_us=$(e2e_now_us) started_ticks=$(bench_cpu_ticks)
    sleep "$2"
    ended_us=$(e2e_now_us) ended_ticks=$(bench_cpu_ticks)
    e2e_fail_if_mirvo_ended "it ended while it was sampled"
    e2e_stop_mirvo TERM

    percent=$(awk -v ticks=$((ended_ticks - started_ticks)) -v hz="$(getconf CLK_TCK)" \
        -v us=$((ended_us - started_us)) 'BEGIN { printf "%.2f", ticks / hz * 100 / (us / 1000000) }')
    verdict=$(awk -v p="$percent" -v t="$3" 'BEGIN { print (p < t ? "met" : "NOT met") }')
    printf 'idle %s (%d windows shown): %s %% of one core over %d s' "$1" "$shown" "$percent" "$2"
    printf ' (target < %s %%: %s)\n' "$3" "$verdict"
}
