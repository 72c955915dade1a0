#include "model/bubbles/BubbleSlots.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/bubbles/StackBubbleViewOwner.h"

#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <benchmark/benchmark.h>

namespace {

// A note collapsing on a 3840 x 2160 screen whose first 60 slots hold bubbles: the search
// walks past every one of them, each against all 60.
void BM_FirstFreeBubbleSlot(benchmark::State &state)
{
    const ScreenInfo screen{{0, 0, 3840, 2160}, {0, 0, 3840, 2135}, QStringLiteral("DP-1")};
    BubbleSlotScene scene;
    const SpringDockLayout grid = scene.anchoredLayout(screen);
    for (int slot = 0; slot < 60; ++slot)
        scene.noteBubbles.append(grid.slotOrigin(slot));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.firstFreeSlot(screen));
}
BENCHMARK(BM_FirstFreeBubbleSlot)->Unit(benchmark::kMicrosecond);

class BenchBubbleOwner final : public StackBubbleViewOwner
{
public:
    bool isSpringMember(const SpringMemberRef &) const override { return false; }
    bool isNoteWindowOnScreen(const QUuid &) const override { return false; }
    void configureStackBubbleView(QObject &) override {}
    void configureNoteBubbleView(const QUuid &) override {}
};

// One full drawing of a locked note's bubble (gradient disc, ring, arc, glyph, lock pill) into
// its 67-pixel window image. Target: under 0.3 ms.
void BM_PaintNoteBubble(benchmark::State &state)
{
    ManualScheduler scheduler;
    BenchBubbleOwner owner;
    auto view = StackBubbleView::makeNoteBubble(owner, QUuid::createUuid(), scheduler);
    view->applyAppearance(1, {0.2, 0.4, 0.9, 1}, true, Rgb{1, 0.92, 0.5, 1},
                          Rgb{0.95, 0.8, 0.3, 1}, Rgb{0.8, 0.6, 0.1, 1});
    view->setLocked(true);
    view->setHovered(true);
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintNoteBubble)->Unit(benchmark::kMicrosecond);

} // namespace
