#include "model/codeblocks/CodeEditorTextTransform.h"

#include <benchmark/benchmark.h>

namespace {

// Return at the end of a 64 K-unit blank line, with no language: every opener rule looks at it.
void BM_ReturnOnLongBlankLine(benchmark::State &state)
{
    const QString line(65536, u' ');
    for (auto _ : state)
        benchmark::DoNotOptimize(CodeEditorTextTransform::newlineInsertion(
            line, {line.size(), 0}, 4, std::nullopt));
}
BENCHMARK(BM_ReturnOnLongBlankLine)->Unit(benchmark::kMillisecond);

// The same with text that keeps the patterns busy: many tags and colons after the spaces.
void BM_ReturnOnLongBusyLine(benchmark::State &state)
{
    QString line(32768, u' ');
    while (line.size() < 65536)
        line += u"<a b=\"c:\" if: do "_qs;
    for (auto _ : state)
        benchmark::DoNotOptimize(CodeEditorTextTransform::newlineInsertion(
            line, {line.size(), 0}, 4, std::nullopt));
}
BENCHMARK(BM_ReturnOnLongBusyLine)->Unit(benchmark::kMillisecond);

} // namespace
