#include "../tests/support/TestShell.h"
#include "BenchNoteStore.h"
#include "BenchStackDesktop.h"
#include "model/stacks/SpringMemberRef.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/AppStacks.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/manager/rooms/shell/ShellStacks.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// An unfolded Spring at the bottom left of a 1440 x 900 display whose column is the fan
// bubble and ten note bubbles: eleven windows trailing the anchor. The real window manager lends
// the stacks the fan bubble made here.
struct TrailBenchDesktop
{
    static constexpr int noteMembers = 10;

    BenchNoteStore bench;
    ScreenLayout screens{
        {{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("A")}}, 0, {700, 500}};
    std::unique_ptr<TestDesktop> windows;
    std::unique_ptr<FanBubblePanel> fan;
    std::unique_ptr<FanBubblePanel> anchor;
    QList<QPointer<StackBubblePanel>> bubbles;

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
        fan = madeFanPanel({9, 9});
        fan->orderFront();
        windows->lendFanBubblePanel(fan.get());

        StackController &stacks = controller();
        QList<SpringMemberRef> members;
        for (int i = 0; i < noteMembers; ++i) {
            const QUuid noteID = QUuid::createUuid();
            auto *panel = new StackBubblePanel(
                StackBubbleView::makeNoteBubble(stacks.bubbleViewOwner(), noteID, bench.scheduler));
            panel->setOrigin({9, 9});
            panel->orderFront();
            bubbles.append(panel);
            stacks.bubbles.noteBubblePanels.insert(noteID, panel);
            members.append(SpringMemberRef::note(noteID));
        }
        anchor = madeFanPanel({9, 9});
        anchor->orderFront();
        SpringController &spring = stacks.springState();
        spring.panel = anchor.get();
        spring.setMembers(members);
        spring.includesFan = true;
        spring.isCollapsed = false;
        return stacks.springDock().springColumnPanels().size() == noteMembers + 1;
    }

    ~TrailBenchDesktop()
    {
        if (windows)
            controller().springState().panel.clear();
        for (const QPointer<StackBubblePanel> &bubble : std::as_const(bubbles))
            delete bubble.data();
        windows.reset();
    }

    StackController &controller() { return *AppStacks::stackController(windows->stack()); }

    std::unique_ptr<FanBubblePanel> madeFanPanel(Point origin)
    {
        auto panel =
            std::make_unique<FanBubblePanel>(std::function<void()>{}, std::function<void(Point)>{},
                                             bench.scheduler, VirtualDesktops::system());
        panel->setOrigin(origin);
        return panel;
    }
};

// One frame of the eleven windows trailing an anchor that keeps moving. Target: under 0.2 ms.
void BM_TrailStepOfElevenWindows(benchmark::State &state)
{
    TrailBenchDesktop desktop;
    if (!desktop.start()) {
        state.SkipWithError("the Spring did not form");
        return;
    }
    StackController &stacks = desktop.controller();
    bool across = false;
    for (auto _ : state) {
        // Every window has some way to go on every frame, as while the pointer drags.
        state.PauseTiming();
        across = !across;
        desktop.anchor->setOrigin(across ? Point(600, 9) : Point(9, 9));
        state.ResumeTiming();
        stacks.springReveal().springTrailStep(1.0 / 60);
    }
}
BENCHMARK(BM_TrailStepOfElevenWindows)
    ->Name("trail step of 11 windows")
    ->Unit(benchmark::kMicrosecond);

// A folded Spring of three note bubbles waiting behind its pills at the bottom-left corner of
// the first of three displays side by side: one spot and one pill per display, built by the
// controller itself.
struct SpringRevealBenchDesktop
{
    static constexpr int memberCount = 3;

    BenchStackDesktop desktop;
    ScreenLayout screens{{{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("A")},
                          {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1055}, QStringLiteral("B")},
                          {{3360, 0, 2560, 1440}, {3360, 0, 2560, 1415}, QStringLiteral("C")}},
                         0,
                         {700, 500}};
    std::unique_ptr<FanBubblePanel> anchor;
    QList<QPointer<StackBubblePanel>> bubbles;

    bool start()
    {
        if (!desktop.start({}, [this](TestShell &shell) {
                shell.display.screens = [this] {
                    return screens;
                };
                shell.launch.makesWelcomeNote = false;
            }))
            return false;
        StackController &stacks = controller();
        Scheduler &scheduler = desktop.bench.scheduler;

        QList<SpringMemberRef> members;
        for (int i = 0; i < memberCount; ++i) {
            const QUuid noteID = QUuid::createUuid();
            auto *bubble = new StackBubblePanel(
                StackBubbleView::makeNoteBubble(stacks.bubbleViewOwner(), noteID, scheduler));
            bubble->setOrigin({10, 10});
            bubbles.append(bubble);
            stacks.bubbles.noteBubblePanels.insert(noteID, bubble);
            members.append(SpringMemberRef::note(noteID));
        }
        anchor = std::make_unique<FanBubblePanel>(std::function<void()>{},
                                                  std::function<void(Point)>{}, scheduler,
                                                  VirtualDesktops::system());
        anchor->setOrigin({10, 10});
        SpringController &spring = stacks.springState();
        spring.panel = anchor.get();
        spring.setMembers(members);
        spring.isCollapsed = true;
        spring.revealOnHover = true;
        spring.revealPresentation = {SpringRevealPresentationState::Phase::Pill, 1};
        stacks.springReveal().rebuildSpringRevealSpots();
        stacks.springReveal().syncSpringRevealHintPanels();
        return stacks.springDock().isSpringShown() && spring.revealSpots.size() == 3 &&
               spring.revealHintPanels.size() == 3;
    }

    ~SpringRevealBenchDesktop()
    {
        if (desktop.windows) {
            controller().springReveal().removeSpringRevealHintPanels();
            controller().springState().panel.clear();
        }
        for (const QPointer<StackBubblePanel> &bubble : std::as_const(bubbles))
            delete bubble.data();
        desktop.windows.reset();
    }

    StackController &controller() { return *AppStacks::stackController(desktop.windows->stack()); }
    SpringController &spring() { return controller().springState(); }
};

// Runs the reveal tick with the pointer where `place` puts it once the Spring waits behind its
// pills.
template<typename Place>
void runSpringRevealTick(benchmark::State &state, Place place)
{
    SpringRevealBenchDesktop desktop;
    if (!desktop.start()) {
        state.SkipWithError("the Spring did not wait behind three pills");
        return;
    }
    place(desktop);
    StackController &stacks = desktop.controller();
    for (auto _ : state)
        stacks.springReveal().springRevealTick();
}

// Hidden, the pointer 700 points from every pill: three glows of 0 and the slow poll. Target:
// under 50 µs.
void BM_SpringRevealTickPointerFar(benchmark::State &state)
{
    runSpringRevealTick(state, [](SpringRevealBenchDesktop &) {});
}
BENCHMARK(BM_SpringRevealTickPointerFar)->Unit(benchmark::kMicrosecond);

// Hidden, the pointer 60 points right of the first display's pill, outside its trigger: the pill
// glows and intent is weighed. Target: under 50 µs.
void BM_SpringRevealTickPointerNear(benchmark::State &state)
{
    runSpringRevealTick(state, [](SpringRevealBenchDesktop &desktop) {
        const Rect zone = desktop.spring().revealSpots.at(0).zone;
        desktop.screens.pointer = {zone.maxX() + 60, zone.midY()};
    });
}
BENCHMARK(BM_SpringRevealTickPointerNear)->Unit(benchmark::kMicrosecond);

// Revealed and unfolded with the pointer resting on the anchor: the other displays' triggers
// are checked for a move. Target: under 50 µs.
void BM_SpringRevealTickRevealed(benchmark::State &state)
{
    runSpringRevealTick(state, [](SpringRevealBenchDesktop &desktop) {
        SpringController &spring = desktop.spring();
        spring.isRevealedByHover = true;
        spring.isCollapsed = false;
        spring.revealPresentation = {SpringRevealPresentationState::Phase::Spring, 2};
        const Rect frame = desktop.anchor->frame();
        desktop.screens.pointer = {frame.midX(), frame.midY()};
    });
}
BENCHMARK(BM_SpringRevealTickRevealed)->Unit(benchmark::kMicrosecond);

} // namespace
