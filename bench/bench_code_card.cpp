/*
 * Times the drawing of a code block's face, once at an ordinary size and once at an extreme width.
 * Both cases build the same inputs before the loop starts, so the timing covers the render call
 * and not the splitting of the code.
 */
#include "model/codeblocks/CodeBlockLanguages.h"
#include "objects/code/CodeBlockCardGeometry.h"
#include "objects/code/CodeBlockFaceRenderer.h"

#include <benchmark/benchmark.h>

namespace {

CodeBlockFaceInputs cardInputs(double cardHeight)
{
    CodeBlockFaceInputs inputs;
    inputs.snippet.title = QStringLiteral("Request handler");
    inputs.snippet.language = QStringLiteral("Swift");
    for (int line = 0; line < 40; ++line)
        inputs.snippet.code +=
            QStringLiteral("    let value%1 = try await client.fetch(id: %1)\n").arg(line);
    inputs.theme = {QStringLiteral("FFF8DC"), QStringLiteral("202020")};
    // The limit comes from the card's height and must be set first, because the next line cuts the
    // preview to it.
    inputs.maxPreviewLines = CodeBlockCardGeometry::maxPreviewLines(cardHeight, false);
    inputs.previewLines = splitCodeLines(inputs.snippet.code, inputs.maxPreviewLines);
    // Split again without the limit, so that the total also counts the lines the preview leaves
    // out.
    inputs.totalLineCount = int(splitCodeLines(inputs.snippet.code).size());
    inputs.resolvedLanguage = inputs.snippet.language;
    return inputs;
}

// One card face as a cache miss renders it: 320 × 200 at scale 2.
void BM_CodeCardFace(benchmark::State &state)
{
    const CodeBlockFaceInputs inputs = cardInputs(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CodeBlockFaceRenderer::standard().render(inputs, QSizeF(320, 200), 2));
}
BENCHMARK(BM_CodeCardFace)->Unit(benchmark::kMillisecond);

// A card 100,000 pt wide asks for no more than 8,192 pixels across.
void BM_CodeCardFaceAtTheSideLimit(benchmark::State &state)
{
    // The height matches the one rendered below, which keeps the preview the same as in the
    // ordinary case; only the width differs.
    const CodeBlockFaceInputs inputs = cardInputs(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CodeBlockFaceRenderer::standard().render(inputs, QSizeF(100000, 200), 2));
}
BENCHMARK(BM_CodeCardFaceAtTheSideLimit)->Unit(benchmark::kMillisecond);

} // namespace
