/*
 * Times a direct call of the hub's pointer tick while 20 note windows are shown, each with its own
 * rail coordinator registered through the shared hub. A stub environment answers the questions
 * about pointer, buttons, screens and stacked windows with fixed values. The benchmark fills in
 * the stub's window and pointer once the windows exist, then reports how many stack queries each
 * tick made.
 */
#include "platform/desktop/WorkspaceMonitor.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/ManualScheduler.h"
#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QUuid>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// A desktop whose window stack under the pointer holds the first note, so one coordinator
// walks the stack on every tick.
// Tells of no pointer motion: the bench runs the ticks itself.
class SilentPressMonitor final : public GlobalPressMonitor
{
public:
    bool isAvailable() const override { return false; }
    void start() override {}
    void stop() override {}
};

class TitleRailBenchEnvironment final : public TitleRailEnvironment
{
public:
    Point pointerLocation() const override { return pointer; }
    bool leftButtonPressed() const override { return false; }
    bool anyButtonPressed() const override { return false; }
    bool applicationIsActive() const override { return true; }
    GlobalPressMonitor &pointerMoves() const override { return moves; }
    bool reduceMotion() const override { return true; }
    ScreenLayout screens() const override { return layout; }
    WorkspaceMonitor &workspace() const override { return WorkspaceMonitor::system(); }
    // The point and the second argument are ignored: the answer is the stored window wherever the
    // pointer is, so no real stack query enters the timing. The counter is mutable because this
    // override is const.
    std::optional<QList<StackedWindow>> windowsAt(Point, int) const override
    {
        ++walks;
        return QList<StackedWindow>{{front, false}};
    }
    bool attachPanel(StackPeekActionsPanel &, QWidget &, bool) override { return true; }
    bool detachPanel(StackPeekActionsPanel &) override { return true; }
    bool orderPanel(QWidget &, QWidget &, bool) override { return true; }
    void orderOutPanel(QWidget &) override {}

    Point pointer;
    QWidget *front = nullptr;
    mutable qint64 walks = 0;
    mutable SilentPressMonitor moves;
    ScreenLayout layout{{{Rect(0, 0, 2560, 1440), Rect(0, 0, 2560, 1440)}}, 0, Point()};
};

// One 0.1 s pointer tick with 20 open notes: every coordinator samples the pointer, and the
// one whose title is under it asks the window stack.
void BM_TitleRailPointerTick(benchmark::State &state)
{
    ManualScheduler scheduler;
    TitleRailBenchEnvironment environment;
    TitleRailHub hub(scheduler, environment, [] { return true; });
    std::vector<std::unique_ptr<NoteWindow>> windows;
    std::vector<std::unique_ptr<TitleRailCoordinator>> rails;
    TitleRailInputs inputs;
    inputs.active = true;
    for (int i = 0; i < 20; ++i) {
        // Five columns 450 apart and rows 320 apart keep the frames from overlapping: i = 7 gives
        // column 2, row 1, so (1000, 420). The last, i = 19, ends at (2200, 1340), inside the 2560
        // by 1440 screen.
        const Rect frame(100 + (i % 5) * 450, 100 + (i / 5) * 320, 300, 280);
        auto window = std::make_unique<NoteWindow>(frame);
        window->show();
        auto rail = std::make_unique<TitleRailCoordinator>(hub, QUuid::createUuid());
        rail->setParentWindow(window.get());
        rail->applyInputs(inputs);
        windows.push_back(std::move(window));
        rails.push_back(std::move(rail));
    }
    environment.front = windows.front().get();
    const Rect first = windows.front()->frame();
    // The first frame is (100, 100, 300, 280), so the pointer lands at (290, 390), in the gap
    // before the next row at 420 and within no window's frame.
    environment.pointer = {first.midX() + 40, first.maxY() + 10};
    for (auto _ : state)
        hub.pointerTimerTick();
    state.counters["walks/tick"] =
        benchmark::Counter(double(environment.walks) / double(state.iterations()));
    // The rails were given raw window pointers, so they go first, while windows, hub and
    // environment are still alive.
    rails.clear();
}
BENCHMARK(BM_TitleRailPointerTick)->Unit(benchmark::kMicrosecond);

} // namespace
