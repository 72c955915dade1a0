# Shared by the whole-process benchmarks; sourced, not run.

# Writes a notes file of COUNT notes with a few lines each, the first OPEN of them open, cascaded
# across the screen:  bench_seed_notes COUNT OPEN FILE
bench_seed_notes()
{
    jq -n --argjson count "$1" --argjson open "$2" '{formatVersion: 3, notes: [range($count) as $i | {
        id: ("00000000-0000-4000-8000-" + ("000000000000" + ($i | tostring))[-12:]),
        text: ("Note \($i)\nMilk, eggs and the long list of things to do today.\n" * 3),
        color: (["yellow", "blue", "pink", "green"][$i % 4]),
        frame: [[(40 + ($i % 20) * 50), (100 + ($i % 20) * 20)], [300, 330]],
        isOpen: ($i < $open), opacity: 1}]}' >"$3"
}
