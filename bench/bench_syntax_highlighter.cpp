/*
 * Times the Swift tokenizer on one long source text, which is built before the timed loop so that
 * only tokenizing is measured.
 */
#include "model/codeblocks/SyntaxHighlighter.h"

#include <benchmark/benchmark.h>

namespace {

// 100,000 UTF-16 units of Swift with every kind of token in it.
QString swiftSource()
{
    const QString chunk = QStringLiteral(
        "@MainActor struct Client {\n"
        "    /* fetches one record */\n"
        "    func fetch(id: Int) async throws -> Record? {\n"
        "        let value = 0x1F_FF + 1_000.5e-3 // mask\n"
        "        guard let r = cache[id] else { return nil }\n"
        "        print(\"id \\(id) \\\"ok\\\"\")\n"
        "        return r\n"
        "    }\n"
        "}\n");
    QString text;
    while (text.size() < 100'000)
        text += chunk;
    // The loop appends whole chunks and can overshoot; the cut makes the length exactly 100,000,
    // even if it falls inside a token.
    text.truncate(100'000);
    return text;
}

void BM_TokenizeSwift100kUnits(benchmark::State &state)
{
    const QString text = swiftSource();
    for (auto _ : state)
        benchmark::DoNotOptimize(SyntaxHighlighter::tokenize(text, HighlightLanguage::swift));
}
BENCHMARK(BM_TokenizeSwift100kUnits)->Unit(benchmark::kMillisecond);

} // namespace
