#include "../tests/support/TestShell.h"
#include "BenchStackDesktop.h"
#include "model/stacks/SpringMemberRef.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/AppStacks.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// An unfolded Spring at the bottom left of a 1440 x 900 display with ten members, five note
// bubbles and five collapsed stacks, among 30 stacks on the desktop: every stack member is
// looked up among all of them and every note member is checked against every stack.
struct SpringBenchDesktop
{
    static constexpr int stackCount = 30;
    static constexpr int stackMembers = 5;
    static constexpr int noteMembers = 5;

    BenchStackDesktop desktop;
    ScreenLayout screens{{{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("A")}},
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
        for (int i = 0; i < stackCount; ++i) {
            auto *stack =
                new NoteStack(QUuid::createUuid(), desktop.windows->windowsForStacks(), &stacks);
            stack->orderedNoteIDs = {QUuid::createUuid(), QUuid::createUuid()};
            stacks.registerStack(stack);
            // The collapsed ones stand last, so their look-up walks the most stacks.
            if (i < stackCount - stackMembers)
                continue;
            StackBubblePanel &bubble = madeBubble(
                StackBubbleView::makeStackBubble(stacks.bubbleViewOwner(), *stack, scheduler));
            stack->isCollapsed = true;
            stack->bubblePanel = &bubble;
            members.append(SpringMemberRef::stack(*stack));
        }
        for (int i = 0; i < noteMembers; ++i) {
            const QUuid noteID = QUuid::createUuid();
            StackBubblePanel &bubble = madeBubble(
                StackBubbleView::makeNoteBubble(stacks.bubbleViewOwner(), noteID, scheduler));
            stacks.bubbles.noteBubblePanels.insert(noteID, &bubble);
            members.append(SpringMemberRef::note(noteID));
        }

        anchor = std::make_unique<FanBubblePanel>(std::function<void()>{},
                                                  std::function<void(Point)>{}, scheduler,
                                                  VirtualDesktops::system());
        anchor->setOrigin({9, 9});
        SpringController &spring = stacks.springState();
        spring.panel = anchor.get();
        spring.setMembers(members);
        spring.isCollapsed = false;
        return stacks.springDock().liveSpringMemberCount() == stackMembers + noteMembers;
    }

    ~SpringBenchDesktop()
    {
        if (desktop.windows)
            controller().springState().panel.clear();
        for (const QPointer<StackBubblePanel> &bubble : std::as_const(bubbles))
            delete bubble.data();
        desktop.windows.reset();
    }

    StackController &controller() { return *AppStacks::stackController(desktop.windows->stack()); }

    StackBubblePanel &madeBubble(std::unique_ptr<StackBubbleView> view)
    {
        auto *panel = new StackBubblePanel(std::move(view));
        panel->setOrigin({9, 9});
        bubbles.append(panel);
        return *panel;
    }
};

// Every panel of the unfolded ten-member column sent to its slot. Target: under 0.5 ms.
void BM_RelayoutTenMemberSpring(benchmark::State &state)
{
    SpringBenchDesktop desktop;
    if (!desktop.start()) {
        state.SkipWithError("the Spring did not form");
        return;
    }
    StackController &stacks = desktop.controller();
    // No event loop runs, so each pass takes over the slides the last one started; the slides
    // it stopped are deleted between passes, as the event loop would, lest they pile up.
    for (auto _ : state) {
        stacks.springDock().relayoutSpring();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RelayoutTenMemberSpring)->Unit(benchmark::kMicrosecond);

// The live members of that Spring. Target: under 20 µs.
void BM_LiveSpringMembers(benchmark::State &state)
{
    SpringBenchDesktop desktop;
    if (!desktop.start()) {
        state.SkipWithError("the Spring did not form");
        return;
    }
    StackController &stacks = desktop.controller();
    for (auto _ : state)
        benchmark::DoNotOptimize(stacks.springDock().liveSpringMembers());
}
BENCHMARK(BM_LiveSpringMembers)->Unit(benchmark::kMicrosecond);

} // namespace
