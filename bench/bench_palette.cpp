// The colours an object view asks for on every redraw: its palette and its text and control
// colours, looked up in warm caches, as a note with many objects repaints.
#include "model/appearance/StickyColor.h"
#include "model/objects/FloatingObjectPalette.h"

#include <benchmark/benchmark.h>

namespace {

const Rgb accent{0.35, 0.55, 0.85, 1};
const Rgb paper{0.99, 0.95, 0.72, 1};

void BM_PaletteForRoleWarm(benchmark::State &state)
{
    FloatingObjectPalette::forRole(accent, paper, StickyColor::Yellow);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FloatingObjectPalette::forRole(accent, paper, StickyColor::Yellow));
}
BENCHMARK(BM_PaletteForRoleWarm);

void BM_PaletteForViewWithOwnColourWarm(benchmark::State &state)
{
    const ObjectViewColors view{Rgb{0.9, 0.3, 0.4, 1}, accent,
                                ObjectViewColors::NoteText{paper, StickyColor::Yellow}};
    FloatingObjectPalette::forView(view);
    for (auto _ : state)
        benchmark::DoNotOptimize(FloatingObjectPalette::forView(view));
}
BENCHMARK(BM_PaletteForViewWithOwnColourWarm);

void BM_TextColorWarm(benchmark::State &state)
{
    const FloatingObjectPalette palette =
        FloatingObjectPalette::forRole(accent, paper, StickyColor::Yellow);
    palette.textColor(0.85);
    for (auto _ : state)
        benchmark::DoNotOptimize(palette.textColor(0.85));
}
BENCHMARK(BM_TextColorWarm);

// What a miss costs: the derivation the caches save.
void BM_PaletteDerive(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FloatingObjectPalette::derive(accent, paper, StickyColor::Yellow));
}
BENCHMARK(BM_PaletteDerive);

} // namespace
