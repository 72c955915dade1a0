#include "model/values/Rgb.h"
#include "widgets/stackbar/StackBarView.h"
#include "widgets/stackbar/StackBarViewOwner.h"
#include "widgets/stackrail/StackActionRailOwner.h"
#include "widgets/stackrail/StackActionRailView.h"

#include <QtCore/QObject>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>

namespace {

class BenchStackBarOwner final : public StackBarViewOwner
{
public:
    bool hasStack() const override { return true; }
    bool isStackCompressed() const override { return false; }
    bool membersFloatOnTop() const override { return false; }
    bool isSpringEnabled() const override { return true; }
    bool isFreshStackTap() override { return true; }
    void recallPeekedNotes() override {}
    void compressStack() override {}
    void decompressStack() override {}
    void collapseStack() override {}
    void toggleWholeStackPeek() override {}
    void beginDragProbe() override {}
    void endDragProbe() override {}
    void dragStack(Point) override {}
    void updateStackDrag(Point) override {}
    void endStackDrag(Point) override {}
};

// The chrome refresh restyles every bar on every pass; with nothing changed the bar packs two
// colours, compares and returns. Target: under 2 µs.
void BM_StackBarApplyStyleUnchanged(benchmark::State &state)
{
    BenchStackBarOwner owner;
    StackBarView bar(owner);
    const Rgb accent{1, 1, 1, 0.85};
    const Rgb note{1, 0.9, 0.4, 1};
    bar.applyStyle(accent, note, true, false, true);
    bar.applyStyle(accent, note, true, false, true);
    for (auto _ : state)
        bar.applyStyle(accent, note, true, false, true);
}
BENCHMARK(BM_StackBarApplyStyleUnchanged)->Unit(benchmark::kMicrosecond);

// One full drawing of the dark action rail with its recall slot open (capsule and five chips)
// into its 40 x 197 window image. Target: under 1 ms.
void BM_PaintActionRail(benchmark::State &state)
{
    struct DarkOwner final : StackActionRailOwner
    {
        bool isDarkMode() const override { return true; }
    } owner;
    QObject stack;
    StackActionRailView view(owner, &stack);
    view.setRecallShown(true);
    view.resize(int(StackActionRailView::railWidth), int(StackActionRailView::railHeight(5)));
    view.applyAppearance();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintActionRail)->Unit(benchmark::kMicrosecond);

} // namespace
