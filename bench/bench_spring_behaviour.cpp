#include "BenchNoteStore.h"
#include "model/stacks/SpringMemberRef.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The real window manager lending the stacks a fan bubble made here.
class TrailBenchWindows final : public NoteWindowManager
{
public:
    using NoteWindowManager::NoteWindowManager;
    FanBubblePanel *fanBubblePanel() const override { return lentFan; }
    QPointer<FanBubblePanel> lentFan;
};

// An unfolded Spring at the bottom left of a 1440 x 900 display whose column is the fan
// bubble and ten note bubbles: eleven windows trailing the anchor.
struct TrailBenchDesktop
{
    static constexpr int noteMembers = 10;

    BenchNoteStore bench;
    ScreenLayout screens{
        {{{0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("A")}}, 0, {700, 500}};
    std::unique_ptr<TrailBenchWindows> manager;
    std::unique_ptr<FanBubblePanel> fan;
    std::unique_ptr<FanBubblePanel> anchor;
    QList<QPointer<StackBubblePanel>> bubbles;

    bool start()
    {
        if (!bench.start({}))
            return false;
        NoteWindowManager::Shell shell;
        shell.screens = [this] {
            return screens;
        };
        shell.makesWelcomeNote = false;
        shell.makeStackController = [](NoteWindowManager &windows) {
            return std::make_unique<StackController>(windows);
        };
        manager = std::make_unique<TrailBenchWindows>(*bench.store, bench.scheduler, bench.defaults,
                                                      shell);
        manager->start();
        fan = madeFanPanel({9, 9});
        fan->orderFront();
        manager->lentFan = fan.get();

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
        return stacks.springColumnPanels().size() == noteMembers + 1;
    }

    ~TrailBenchDesktop()
    {
        if (manager)
            controller().springState().panel.clear();
        for (const QPointer<StackBubblePanel> &bubble : std::as_const(bubbles))
            delete bubble.data();
        manager.reset();
    }

    StackController &controller() { return static_cast<StackController &>(manager->stack()); }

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
        stacks.springTrailStep(1.0 / 60);
    }
}
BENCHMARK(BM_TrailStepOfElevenWindows)
    ->Name("trail step of 11 windows")
    ->Unit(benchmark::kMicrosecond);

} // namespace
