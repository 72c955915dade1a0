// The insert catalogue is searched on every keystroke typed after "/" in the slash palette;
// each query must come back well within a frame (target: under 0.1 ms).
#include "model/insert/InsertCommand.h"

#include <benchmark/benchmark.h>

namespace {

void BM_InsertCatalogueQuery(benchmark::State &state)
{
    const QString queries[] = {QStringLiteral("list"),          QStringLiteral("rounded-rect"),
                               QStringLiteral("f\u00e1vorite"), QStringLiteral("mind map"),
                               QStringLiteral("zzz"),           QStringLiteral("t")};
    const QString &query = queries[state.range(0)];
    benchmark::DoNotOptimize(InsertCommand::matching(query)); // builds the lists once
    for (auto _ : state)
        benchmark::DoNotOptimize(InsertCommand::matching(query));
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_InsertCatalogueQuery)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_InsertCatalogueMarkdownToken(benchmark::State &state)
{
    const QString token = QStringLiteral("***");
    for (auto _ : state)
        benchmark::DoNotOptimize(InsertCommand::command(token));
}
BENCHMARK(BM_InsertCatalogueMarkdownToken)->Unit(benchmark::kMicrosecond);

} // namespace
