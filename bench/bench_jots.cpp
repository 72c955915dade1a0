#include "model/jots/StoredJotAppend.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <benchmark/benchmark.h>

namespace {

// A stored rich note of 50,000 characters: a paragraph every 80 characters, a run of another
// size or weight every 100.
NoteRecord richNote(bool withImage)
{
    AttributedText text;
    const QString words = QStringLiteral(u"The quick brown fox jumps over the lazy dog, caf\u00E9. ");
    for (qsizetype run = 0; text.length() < 50000; ++run) {
        TextAttributes attributes;
        attributes.set(TextAttribute::FontSize, 14.0 + run % 3);
        if (run % 2)
            attributes.set(TextAttribute::FontWeight, qint64(700));
        QString piece;
        while (piece.size() < 100)
            piece += words;
        piece.truncate(100);
        piece[79] = QLatin1Char('\n');
        text.append(piece, attributes);
    }
    NoteRecord record;
    record.text = text.text();
    record.richTextDataV2 = StoredRichText::richTextDataV2(text);
    record.headingRuns = QList<HeadingRun>();
    record.frame = Rect(0, 0, 342, 480);
    if (withImage) {
        // Far below the text, so the whole text is laid out to measure the gap.
        FloatingImage image;
        image.y = 1e6;
        record.floatingImages.append(image);
    }
    return record;
}

void appendJot(benchmark::State &state, bool withImage)
{
    const NoteRecord note = richNote(withImage);
    for (auto _ : state) {
        NoteRecord record = note;
        const auto result = StoredJotAppend::appendJotToStoredRecord(
            record, QStringLiteral("Call the plumber about the sink"), false);
        if (!result.succeeded)
            state.SkipWithError("append failed");
        benchmark::DoNotOptimize(record);
    }
}

void BM_AppendJotToStoredRichNote(benchmark::State &state)
{
    appendJot(state, false);
}

void BM_AppendJotBelowAFarImage(benchmark::State &state)
{
    appendJot(state, true);
}

} // namespace

BENCHMARK(BM_AppendJotToStoredRichNote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendJotBelowAFarImage)->Unit(benchmark::kMillisecond);
