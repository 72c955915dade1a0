#include "widgets/CloseButtonStyleGlyphView.h"
#include "widgets/SaturationBrightnessPad.h"

#include <QtGui/QImage>
#include <benchmark/benchmark.h>

namespace {

// One repaint of the colour picker's pad as a drag sees it: the hue and knob move each frame.
void BM_ColorPickerPadRepaint(benchmark::State &state)
{
    SaturationBrightnessPad pad;
    pad.resize(200, 200);
    QImage frame(200, 200, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        const double t = (step++ % 100) / 100.0;
        pad.setHue(t);
        pad.setValues(t, 1 - t);
        pad.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ColorPickerPadRepaint)->Unit(benchmark::kMicrosecond);

// Each close-button style drawn at the size of a note's close glyph.
void BM_CloseButtonGlyphRepaint(benchmark::State &state)
{
    CloseButtonStyleGlyphView view;
    view.resize(16, 16);
    view.setStyle(static_cast<CloseButtonXStyle>(state.range(0)));
    QImage frame(16, 16, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_CloseButtonGlyphRepaint)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

} // namespace
