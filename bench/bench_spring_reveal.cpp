#include "../tests/support/TestDesktop.h"
#include "../tests/support/TestShell.h"
#include "BenchNoteStore.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/AppStacks.h"
#include "stacks/StackController.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/manager/rooms/shell/ShellStacks.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Three displays side by side, the fan bubble parked on the first one's right with a pill on
// every display, and the poll running; the real window manager lends the stacks the bubble made
// here.
struct RevealBenchDesktop
{
    BenchNoteStore bench;
    ScreenLayout screens{{{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("A")},
                          {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1055}, QStringLiteral("B")},
                          {{3360, 0, 2560, 1440}, {3360, 0, 2560, 1415}, QStringLiteral("C")}},
                         0,
                         {700, 500}};
    std::unique_ptr<TestDesktop> windows;
    std::unique_ptr<FanBubblePanel> panel;

    bool start()
    {
        if (!bench.start({}))
            return false;
        windows = std::make_unique<TestDesktop>(
            *bench.store, bench.scheduler, bench.defaults, [this](TestShell &shell) {
                shell.display.screens = [this] {
                    return screens;
                };
                shell.launch.makesWelcomeNote = false;
                shell.stacks.makeStackController = AppStacks::stackControllerMaker();
            });
        windows->lendFanBubblePanel(nullptr);
        windows->start();
        panel =
            std::make_unique<FanBubblePanel>(std::function<void()>{}, std::function<void(Point)>{},
                                             bench.scheduler, VirtualDesktops::system());
        panel->setOrigin({1000, 300});
        windows->lendFanBubblePanel(panel.get());
        StackController &stacks = controller();
        stacks.springReveal().enableFanReveal();
        return stacks.spring.fanRevealSpots.size() == 3 &&
               stacks.spring.fanRevealHintPanels.size() == 3;
    }

    ~RevealBenchDesktop()
    {
        if (windows)
            controller().springReveal().resetFanReveal();
        windows.reset();
    }

    StackController &controller() { return *AppStacks::stackController(windows->stack()); }
};

// One poll with the bubble hidden and the pointer 700 points from every pill: three glows of 0
// and the next poll pushed to 0.1 s. Target: under 50 µs.
void BM_FanRevealTickPointerFar(benchmark::State &state)
{
    RevealBenchDesktop desktop;
    if (!desktop.start()) {
        state.SkipWithError("the reveal did not start");
        return;
    }
    for (auto _ : state)
        desktop.controller().springReveal().fanRevealTick();
}
BENCHMARK(BM_FanRevealTickPointerFar)->Unit(benchmark::kMicrosecond);

// The pointer near the first display's pill, outside its trigger: the pill glows. Target:
// under 50 µs.
void BM_FanRevealTickPointerNear(benchmark::State &state)
{
    RevealBenchDesktop desktop;
    if (!desktop.start()) {
        state.SkipWithError("the reveal did not start");
        return;
    }
    desktop.screens.pointer = {1300, 25};
    for (auto _ : state)
        desktop.controller().springReveal().fanRevealTick();
}
BENCHMARK(BM_FanRevealTickPointerNear)->Unit(benchmark::kMicrosecond);

// The bubble revealed with the pointer resting on it: the engagement test, tooltip included.
// Target: under 50 µs.
void BM_FanRevealTickRevealed(benchmark::State &state)
{
    RevealBenchDesktop desktop;
    if (!desktop.start()) {
        state.SkipWithError("the reveal did not start");
        return;
    }
    StackController &stacks = desktop.controller();
    stacks.springReveal().setFanRevealedByHover(true);
    desktop.screens.pointer = {1400, 40};
    for (auto _ : state)
        stacks.springReveal().fanRevealTick();
}
BENCHMARK(BM_FanRevealTickRevealed)->Unit(benchmark::kMicrosecond);

} // namespace
