// The emoji picker's catalogue: built once per process on the picker's first opening (the first
// run below pays for ICU's name and region data too), then searched on every keystroke.
#include "model/emoji/EmojiStickerCatalog.h"

#include <benchmark/benchmark.h>

namespace {

const QLocale benchLocale(QLocale::English, QLocale::UnitedStates);

void BM_EmojiCatalogFirstUse(benchmark::State &state)
{
    for (auto _ : state) {
        const EmojiStickerCatalog catalog(benchLocale);
        benchmark::DoNotOptimize(catalog.allItems().size());
    }
}
// Registered first and run once, so it is the process's first use.
BENCHMARK(BM_EmojiCatalogFirstUse)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EmojiCatalogRebuild(benchmark::State &state)
{
    for (auto _ : state) {
        const EmojiStickerCatalog catalog(benchLocale);
        benchmark::DoNotOptimize(catalog.allItems().size());
    }
}
BENCHMARK(BM_EmojiCatalogRebuild)->Unit(benchmark::kMillisecond);

void BM_EmojiSearch(benchmark::State &state)
{
    static const EmojiStickerCatalog catalog(benchLocale);
    const QString queries[] = {QStringLiteral("cat face"), QStringLiteral("heart"),
                               QStringLiteral("us"), QStringLiteral("-"),
                               QStringLiteral("Café")};
    const QString &query = queries[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.search(query));
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_EmojiSearch)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace
