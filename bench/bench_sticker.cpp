// Emoji stickers: a cold render per bucket (glyph, upscale and grade, border) and a cache hit,
// the path every repaint of a sticker takes. Targets: 1024 with its border under 80 ms, 2048
// under 300 ms, a hit under 0.1 ms.
#include "widgets/stickers/EmojiStickerRenderer.h"

#include <benchmark/benchmark.h>

namespace {

const QString sticker = QStringLiteral("\U0001F600");

void BM_StickerColdRender(benchmark::State &state)
{
    const int bucket = int(state.range(0));
    const bool border = state.range(1) != 0;
    for (auto _ : state) {
        EmojiStickerRenderer::clearCaches();
        benchmark::DoNotOptimize(EmojiStickerRenderer::stickerImage(sticker, border, bucket / 1.1));
    }
    state.SetLabel(border ? "with border" : "plain");
}
BENCHMARK(BM_StickerColdRender)
    ->ArgsProduct({{512, 1024, 2048}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_StickerGlyphOnly(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(EmojiStickerRenderer::renderGlyph(sticker));
}
BENCHMARK(BM_StickerGlyphOnly)->Unit(benchmark::kMillisecond);

void BM_StickerCacheHit(benchmark::State &state)
{
    EmojiStickerRenderer::stickerImage(sticker, true, 900);
    for (auto _ : state)
        benchmark::DoNotOptimize(EmojiStickerRenderer::stickerImage(sticker, true, 900));
}
BENCHMARK(BM_StickerCacheHit)->Unit(benchmark::kMicrosecond);

} // namespace
