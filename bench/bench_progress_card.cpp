#include "BenchNoteTextView.h"
#include "objects/cards/progress/FloatingProgressView.h"
#include "objects/cards/progress/ProgressHosting.h"

#include <QtGui/QImage>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// A progress card 1200 points wide, the widest a card gets: header, title, gear, a bar a third
// filled with its label, amount, goal, minus and plus, selected with its handles.
struct WideProgressCard
{
    WideProgressCard()
    {
        area.setWidgetResizable(true);
        area.resize(1300, 400);
        area.setWidget(text.edit.release());
        area.show();
        progress.id = QUuid::createUuid();
        progress.title = QStringLiteral("Pages read this month");
        progress.current = 1234.5;
        progress.target = 3700;
        progress.unit = QStringLiteral("pages");
        progress.width = 1200;
        hosting.apply({progress});
        hosting.select(progress.id);
    }
    FloatingProgressView &card() const { return *hosting.view(progress.id); }

    QScrollArea area;
    BenchNoteTextView text;
    ProgressHosting &hosting = *ProgressHosting::of(text.host);
    FloatingProgress progress;
};

// One paint as the note's viewport repaints the card (an animation frame, a hover), at scale 1
// into an image.
void BM_ProgressCardPaint(benchmark::State &state)
{
    const WideProgressCard wide;
    FloatingProgressView &card = wide.card();
    if (card.frame().width() != 1212)
        state.SkipWithError("the card is not 1200 points wide");
    QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        card.render(&image, {}, {}, QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ProgressCardPaint)->Unit(benchmark::kMicrosecond);

// The first paint after a change of width, colour or selection, which draws the card's
// unchanging parts anew: the selection toggles between paints.
void BM_ProgressCardFirstPaint(benchmark::State &state)
{
    const WideProgressCard wide;
    FloatingProgressView &card = wide.card();
    QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
    bool selected = true;
    for (auto _ : state) {
        selected = !selected;
        card.setSelected(selected);
        card.render(&image, {}, {}, QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
    }
    if (card.chromeRenderCount() < state.iterations())
        state.SkipWithError("the chrome was not drawn anew every time");
}
BENCHMARK(BM_ProgressCardFirstPaint)->Unit(benchmark::kMicrosecond);

} // namespace
