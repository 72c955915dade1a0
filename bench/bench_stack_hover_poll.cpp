#include "../tests/support/FakeWindowStackProbe.h"
#include "BenchStackDesktop.h"
#include "model/stacks/hover/BarHoverPollPace.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverEnvironment.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>
#include <benchmark/benchmark.h>
#include <cmath>
#include <functional>

namespace {

constexpr int stackCount = 10;
constexpr int membersPerStack = 5;

// A pointer that takes one step along its path at each read.
class SteppingPointer final : public StackHoverEnvironment
{
public:
    explicit SteppingPointer(std::function<Point(int)> path) : m_path(std::move(path)) {}

    Pointer pointer() const override { return {m_path(++m_steps)}; }
    bool applicationIsActive() const override { return true; }

private:
    std::function<Point(int)> m_path;
    mutable int m_steps = 0;
};

// Ticks of the bar hover poll over 10 piles of 5 members in two rows, each member 24 pt above
// the one in front of it, the pointer following `path` and the window stack read from a stand-in
// listing every note window.
void runPollTicks(benchmark::State &state, std::function<Point(int)> path)
{
    QList<QList<NoteRecord>> piles;
    QList<NoteRecord> notes;
    for (int pile = 0; pile < stackCount; ++pile) {
        QList<NoteRecord> members;
        const double x = 20 + 280 * (pile % 5);
        const double y = 50 + 420 * (pile / 5);
        for (int member = 0; member < membersPerStack; ++member)
            members.append(
                BenchStackDesktop::openNote(QStringLiteral("Pile %1 note %2").arg(pile).arg(member),
                                            Rect(x, y + 24 * member, 260, 250)));
        piles.append(members);
        notes.append(members);
    }
    FakeWindowStackProbe probe;
    BenchStackDesktop desktop;
    if (!desktop.start(
            notes, [&probe](TestShell &shell) { shell.windowOrder.windowStackProbe = &probe; })) {
        state.SkipWithError("the notes did not open");
        return;
    }
    PileHover &hover = desktop.pileHover();
    for (const QList<NoteRecord> &members : std::as_const(piles))
        desktop.registerStack(members);
    for (const NoteRecord &note : std::as_const(notes)) {
        QWidget *window = asWidget(desktop.windows->window(note.id));
        probe.topmostFirst.append({quint64(window->winId()), StackedWindow::Kind::Own,
                                   NoteFlightWindow::of(window)->frame()});
    }
    SteppingPointer pointer(std::move(path));
    hover.setHoverEnvironment(&pointer);
    QCoreApplication::processEvents();

    hover.startBarHoverPoll();
    ManualScheduler &scheduler = desktop.bench.scheduler;
    for (auto _ : state)
        scheduler.advanceSeconds(BarHoverPollPace::fastInterval);
    if (!hover.barHoverPoll.isPending() || hover.barHoverPollIdle)
        state.SkipWithError("the poll did not keep ticking fast");
    hover.setHoverEnvironment(nullptr);
}

// One tick with the pointer moving to and fro along the title strip of the first pile's deepest
// member, which stays lifted: every pile's rail and the member hover are looked at again.
// Target: median under 0.3 ms.
void BM_BarHoverPollTickPointerMoving(benchmark::State &state)
{
    runPollTicks(state, [](int step) { return Point{60 + 4.0 * (step % 40), 384}; });
}
BENCHMARK(BM_BarHoverPollTickPointerMoving)->Unit(benchmark::kMicrosecond);

// The same with the pointer circling across the first pile's four title strips, so the lift
// moves from member to member every few ticks and their flights run.
void BM_BarHoverPollTickPointerCrossingStrips(benchmark::State &state)
{
    runPollTicks(state, [](int step) {
        const double angle = 0.3 * step;
        return Point{160 + 40 * std::cos(angle), 350 + 30 * std::sin(angle)};
    });
}
BENCHMARK(BM_BarHoverPollTickPointerCrossingStrips)->Unit(benchmark::kMicrosecond);

} // namespace
