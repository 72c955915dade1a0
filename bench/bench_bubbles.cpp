#include "model/bubbles/BubbleSlots.h"
#include "model/values/ScreenLayout.h"

#include <benchmark/benchmark.h>

namespace {

// A note collapsing on a 3840 x 2160 screen whose first 60 slots hold bubbles: the search
// walks past every one of them, each against all 60.
void BM_FirstFreeBubbleSlot(benchmark::State &state)
{
    const ScreenInfo screen{{0, 0, 3840, 2160}, {0, 0, 3840, 2135}, QStringLiteral("DP-1")};
    BubbleSlotScene scene;
    const SpringDockLayout grid = scene.anchoredLayout(screen);
    for (int slot = 0; slot < 60; ++slot)
        scene.noteBubbles.append(grid.slotOrigin(slot));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.firstFreeSlot(screen));
}
BENCHMARK(BM_FirstFreeBubbleSlot)->Unit(benchmark::kMicrosecond);

} // namespace
