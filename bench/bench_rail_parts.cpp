// The leaf work of one pointer tick of the title-controls rails with 20 open notes: every
// note's hover-intent gate sampled, and the window stack under the pointer read for each note
// from one snapshot of the desktop's stacking order.
#include "model/chrome/ActionRailHoverIntentGate.h"
#include "platform/desktop/windows/WindowStack.h"

#include <benchmark/benchmark.h>
#include <array>
#include <cmath>

namespace {

constexpr int railBenchNotes = 20;

WindowStack railBenchStack()
{
    QList<StackedWindow> windows;
    for (int i = 0; i < railBenchNotes; ++i)
        windows.append({quint64(100 + i), StackedWindow::Kind::Own,
                        Rect(40.0 * i, 300 + 10.0 * i, 300, 240)});
    for (int i = 0; i < 20; ++i)
        windows.append({quint64(500 + i), StackedWindow::Kind::Foreign,
                        Rect(60.0 * i, 100, 800, 600)});
    windows.append({1, StackedWindow::Kind::Desktop, Rect(0, 0, 2560, 1440)});
    return WindowStack(windows);
}

void BM_RailTickLeafWork(benchmark::State &state)
{
    const WindowStack stack = railBenchStack();
    std::array<ActionRailHoverIntentGate, railBenchNotes> gates;
    double time = 0;
    for (auto _ : state) {
        time += ActionRailHoverIntentGate::pollInterval;
        const Point pointer{400 + std::fmod(time * 100, 50), 520};
        for (ActionRailHoverIntentGate &gate : gates)
            benchmark::DoNotOptimize(
                gate.sample(pointer, time, ActionRailHoverIntentGate::noteRailMaxSpeed,
                            ActionRailHoverIntentGate::noteRailSettleTime));
        for (int note = 0; note < railBenchNotes; ++note)
            benchmark::DoNotOptimize(stack.windowsAt(pointer));
    }
}
BENCHMARK(BM_RailTickLeafWork);

} // namespace
