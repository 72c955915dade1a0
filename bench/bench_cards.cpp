/*
 * Times the painting of single clicker, countdown and focus timer cards, and one clock step over
 * many countdowns. Each benchmark builds a shown note, gets the card kind's hosting from the
 * note's host, applies records to it and finds the resulting views by record id. That setup stays
 * outside the timed loop. Time comes from the note's manual clock, so it moves only when a
 * benchmark advances it.
 */
#include "BenchNoteTextView.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/clicker/FloatingClickerView.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "objects/cards/focustimer/FloatingFocusTimerView.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// A shown note text view in its scroll view, driven by a manual clock.
struct CardNote
{
    // The manual clock is handed over before the view is shown, so showing it already runs on that
    // clock.
    CardNote()
    {
        area.setWidgetResizable(true);
        area.resize(720, 900);
        setTextViewScheduler(text.view, scheduler);
        // The scroll area owns the widget from here on and text.edit is null; use text.view and
        // text.host, which still refer to the live view.
        area.setWidget(text.edit.release());
        area.show();
        QCoreApplication::processEvents();
    }

    // Declared before the area, so the clock outlives the widgets that use it.
    ManualScheduler scheduler{Date(700'000'000)};
    QScrollArea area;
    BenchNoteTextView text;
};

// Sets only a fresh id and the position; the other fields keep the record's defaults until the
// caller fills them.
template<class Record> Record placedCard(double x, double y)
{
    Record record;
    record.id = QUuid::createUuid();
    record.x = x;
    record.y = y;
    return record;
}

// One paint of a card at scale 1, as its note's repaint would ask for it.
void paintCard(benchmark::State &state, QWidget &card)
{
    // One image serves every pass and is cleared each time, so translucent parts do not build up;
    // the measured time includes that clearing.
    QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        card.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintClickerCard(benchmark::State &state)
{
    CardNote note;
    ClickerHosting &clickers = *ClickerHosting::of(note.text.host);
    FloatingClicker clicker = placedCard<FloatingClicker>(40, 60);
    clicker.count = 1'234'567;
    clicker.goal = 2'000'000;
    clicker.title = QStringLiteral("Laps");
    clickers.apply({clicker});
    paintCard(state, *clickers.view(clicker.id));
}
BENCHMARK(BM_PaintClickerCard)->Unit(benchmark::kMicrosecond);

// The first paint after a resize: the card's still parts are rendered again before the copy.
void BM_PaintClickerCardAtANewSize(benchmark::State &state)
{
    CardNote note;
    ClickerHosting &clickers = *ClickerHosting::of(note.text.host);
    const FloatingClicker clicker = placedCard<FloatingClicker>(40, 60);
    clickers.apply({clicker});
    FloatingClickerView &card = *clickers.view(clicker.id);
    const Rect frame = card.frame();
    // The 8 spare pixels each way leave room for the 4 points the card gains on wider passes.
    QImage image(card.size() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    bool wider = false;
    for (auto _ : state) {
        // Widths alternate between the original plus 4 and the original, starting wider, so each
        // pass paints at a size different from the last.
        wider = !wider;
        card.setFrame({frame.origin, {frame.width() + (wider ? 4 : 0), frame.height()}});
        card.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintClickerCardAtANewSize)->Unit(benchmark::kMicrosecond);

void BM_PaintCountdownCard(benchmark::State &state)
{
    CardNote note;
    CountdownHosting &countdowns = *CountdownHosting::of(note.text.host);
    FloatingCountdown countdown = placedCard<FloatingCountdown>(40, 60);
    countdown.title = QStringLiteral("Launch");
    // 90,061.7 seconds is 1 day, 1 hour, 1 minute and 1.7 seconds, so every unit down to seconds
    // is non-zero.
    countdown.targetDate = note.scheduler.clock().now().addingSeconds(90'061.7);
    countdowns.apply({countdown});
    paintCard(state, *countdowns.view(countdown.id));
}
BENCHMARK(BM_PaintCountdownCard)->Unit(benchmark::kMicrosecond);

void BM_PaintFocusTimerCard(benchmark::State &state)
{
    CardNote note;
    FocusTimerHosting &timers = *FocusTimerHosting::of(note.text.host);
    FloatingFocusTimer timer = placedCard<FloatingFocusTimer>(40, 60);
    timer.title = QStringLiteral("Deep work");
    timer.completedSessions = 2;
    timer.fadeBorderWhileRunning = false;
    // The mark lies 900 seconds ahead of a clock that stands still during the loop, so each pass
    // paints the same moment.
    timer.runMark = note.scheduler.clock().now().addingSeconds(900);
    timers.apply({timer});
    paintCard(state, *timers.view(timer.id));
}
BENCHMARK(BM_PaintFocusTimerCard)->Unit(benchmark::kMicrosecond);

// One tick of twenty visible countdowns that show seconds: every card reads the clock, and the
// two whose shown second changes at this tick ask for a repaint.
void BM_TickOfTwentyVisibleCountdowns(benchmark::State &state)
{
    CardNote note;
    CountdownHosting &countdowns = *CountdownHosting::of(note.text.host);
    QList<FloatingCountdown> cards;
    for (int i = 0; i < 20; ++i) {
        // Lays the cards out three to a row: card 7 is in column 1 of row 2, at x = 265 and y =
        // 300.
        FloatingCountdown countdown =
            placedCard<FloatingCountdown>(40 + i % 3 * 225, 60 + i / 3 * 120);
        // Targets are 0.1 seconds apart, so each tenth of a second is shared by two of the twenty
        // cards, such as 3 and 13. That spreads the changes of second evenly over the ticks.
        countdown.targetDate = note.scheduler.clock().now().addingSeconds(86'400 + i * 0.1);
        cards.append(countdown);
    }
    countdowns.apply(cards);
    QCoreApplication::processEvents();
    // Counted before the loop and reported with the result: a value below 20 shows that some cards
    // were not ticking when the timing began.
    int ticking = 0;
    for (const FloatingCountdown &card : cards)
        ticking += countdowns.view(card.id)->isTicking();
    for (auto _ : state)
        note.scheduler.advanceSeconds(0.1);
    state.counters["ticking"] = ticking;
}
BENCHMARK(BM_TickOfTwentyVisibleCountdowns)->Unit(benchmark::kMicrosecond);

} // namespace
