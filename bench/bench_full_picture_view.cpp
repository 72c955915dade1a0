/*
 * Times the fan of note cards by rendering the view into an image in memory. Both benchmarks open
 * it through OpenedFan, which builds the state, then the view on that state, and moves a manual
 * scheduler forward so that the opening needs no real waiting. The first benchmark builds a new
 * fan in every iteration; the second keeps one fan and sends it scroll events.
 */
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "library/fullpicture/view/FullPictureView.h"
#include "model/reminders/ReminderDetector.h"
#include "platform/input/GlobalPointer.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/input/ApplicationEventMonitor.h"
#include "windows/services/FullPictureOverview.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The notes differ only in ID, title number and pinning. Every third one is pinned, starting with
// 0, so 200 notes hold 67 pinned ones (0, 3, … 198).
QList<NotePreview> fullPictureBenchNotes(int count)
{
    QList<NotePreview> notes;
    for (int n = 0; n < count; ++n) {
        NotePreview note;
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Groceries %1").arg(n);
        note.bodyPreview = QStringLiteral("Milk, eggs, bread, coffee beans, two lemons and "
                                          "something for the weekend that is not pasta again.");
        note.topHex = QStringLiteral("FFF59D");
        note.bottomHex = QStringLiteral("FFEE58");
        note.textHex = QStringLiteral("3E2723");
        note.resolvedBorderHex = QStringLiteral("F9A825");
        note.isPinned = n % 3 == 0;
        notes.append(note);
    }
    return notes;
}

// One opening of the Full Picture's content: the state over every note, the view shown at the
// panel's size, appeared, its cards and bar risen.
struct OpenedFan
{
    explicit OpenedFan(const QList<NotePreview> &notes, int centred)
    {
        FullPictureState::Setup setup;
        setup.allNotes = notes;
        state = std::make_unique<FullPictureState>(scheduler.clock(), setup);
        view = std::make_unique<FullPictureView>(
            *state, callbacks,
            FullPictureView::Services{
                scheduler,
                GlobalPointer::system(),
                events,
                reminders,
                FullPictureCardServices{scheduler, GlobalPointer::system(), {}, nullptr},
                {}},
            centred);
        // The view is built on the state, so the state can learn its panel only once the view
        // exists.
        state->hostPanel = view.get();
        view->resize(1058, 661);
        view->show();
        view->appear();
        // Manual time moves only when advanced, so this second passes without a wait. The work it
        // sets off does count in the opening benchmark, which constructs the fan inside its timed
        // loop.
        scheduler.advanceSeconds(1);
    }
    void paint(QImage &frame)
    {
        // render() draws over whatever the image holds; without clearing, the last frame would
        // show through wherever the view is not opaque.
        frame.fill(Qt::transparent);
        view->render(&frame);
    }

    // Members are destroyed in reverse order: the view goes first, then the state it refers to,
    // and the scheduler, event monitor and reminder detection last. Keep the view below everything
    // its constructor receives.
    ManualScheduler scheduler;
    ApplicationEventMonitor events;
    TextParserReminderDetection reminders;
    FullPictureOverviewCallbacks callbacks;
    std::unique_ptr<FullPictureState> state;
    std::unique_ptr<FullPictureView> view;
};

// From the overview's state to the first painted frame of the fan, with 200 notes.
void BM_FullPictureOpenToFirstPaintedFan(benchmark::State &state)
{
    const QList<NotePreview> notes = fullPictureBenchNotes(200);
    // Allocated once outside the loop, at the size the view is given, so the timing does not
    // include creating the image.
    QImage frame(1058, 661, QImage::Format_ARGB32_Premultiplied);
    state.SetLabel("200 notes");
    for (auto _ : state) {
        // Lives for one iteration, so taking the fan down is timed along with opening it.
        OpenedFan fan(notes, 100);
        fan.paint(frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_FullPictureOpenToFirstPaintedFan)->Unit(benchmark::kMillisecond);

// One wheel step across the fan (34 points of a precise swipe), seven cards shown, and the
// frame that follows.
void BM_FullPictureWheelStep(benchmark::State &state)
{
    OpenedFan fan(fullPictureBenchNotes(200), 100);
    QImage frame(1058, 661, QImage::Format_ARGB32_Premultiplied);
    // An untimed paint first, so that the work of a first frame is not charged to the first step.
    fan.paint(frame);
    state.SetLabel(
        QStringLiteral("%1 cards shown").arg(fan.view->cardStage().cards().size()).toStdString());
    double direction = 1;
    for (auto _ : state) {
        FanScrollEvent step;
        step.dx = FanScrollGestureState::stepDistance * direction;
        step.hasPreciseScrollingDeltas = true;
        fan.view->handleFanScroll(step, fan.view.get());
        fan.paint(frame);
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        // Steps alternate between +stepDistance and −stepDistance, so that a long run swings
        // around the starting card instead of travelling to the end of the 200 notes.
        direction = -direction;
        // Lets the step interval pass on the manual clock before the next event. The timed frame
        // is painted before this advance, so it shows the fan at the moment of the step.
        fan.scheduler.advanceSeconds(FanScrollGestureState::stepIntervalSeconds);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FullPictureWheelStep)->Unit(benchmark::kMillisecond);

} // namespace
