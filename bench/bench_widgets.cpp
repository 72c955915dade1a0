#include "widgets/glyphs/CloseButtonStyleGlyphView.h"
#include "widgets/color/SaturationBrightnessPad.h"

#include <QtGui/QImage>
#include <benchmark/benchmark.h>

namespace {

// One repaint of the colour picker's 200 by 200 pad per frame of a drag: on the pad the knob
// moves (argument 0), on the hue strip the gradients change too (argument 1).
void BM_ColorPickerPadRepaint(benchmark::State &state)
{
    const bool hueMoves = state.range(0) == 1;
    SaturationBrightnessPad pad;
    pad.resize(200, 200);
    QImage frame(200, 200, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        const double t = (step++ % 100) / 100.0;
        if (hueMoves)
            pad.setHue(t);
        else
            pad.setValues(t, 1 - t);
        pad.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_ColorPickerPadRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
