#include "widgets/stackrail/StackActionRailOwner.h"
#include "widgets/stackrail/StackActionRailView.h"

#include <QtCore/QObject>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>

namespace {

// Stack action rail: one full drawing of the dark rail with its recall slot open (capsule and
// five chips) into its 40 x 197 window image. Target: under 1 ms.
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
