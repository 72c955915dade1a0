// The Markdown of a large note without its attachments folder (the work of "Copy as Markdown"
// and most of an export): 50,000 characters in 200 styled runs with 50 inline objects, images,
// ratings and tallies among them, and a redacted stretch. Target: 40 ms.
#include "BenchImages.h"
#include "model/export/markdown/MarkdownBlackout.h"
#include "model/export/markdown/MarkdownDocument.h"
#include "model/export/markdown/MarkdownInlineObjects.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"

#include <benchmark/benchmark.h>

namespace {

AttributedText largeNote()
{
    // Unnamed, so each is converted to PNG as an export would.
    const QByteArray picture = jpegOf(photoLike(64, 48), 80);
    const QString words = QStringLiteral("plain words and *marks* to escape, line by line.\n");
    AttributedText text;
    for (int run = 0; run < 200; ++run) {
        TextAttributes style;
        if (run % 4 == 1)
            style.set(TextAttribute::FontWeight, qint64(700));
        if (run % 4 == 2)
            style.set(TextAttribute::Italic, true);
        if (run == 100)
            style.set(TextAttribute::Blackout, qint64(1));
        text.append(words.repeated(5), style);
        if (run % 4 != 0)
            continue;
        switch (run / 4 % 3) {
        case 0:
            text.appendAttachment({AttachmentKind::Image, {}, picture, std::nullopt}, {});
            break;
        case 1:
            text.appendAttachment(InlineItemMarkers::ratingMarker(InlineRating::make()), {});
            break;
        default:
            text.appendAttachment(InlineItemMarkers::tallyMarker(InlineTally::make()), {});
        }
    }
    return text;
}

void BM_MarkdownOfALargeNote(benchmark::State &state)
{
    const AttributedText text = largeNote();
    NoteRecord note;
    note.title = QStringLiteral("Large");
    for (auto _ : state) {
        // Found once and handed to both, as the export does.
        const QList<TextRange> blackout = markdownBlackoutRanges(text);
        MarkdownExportedFiles files;
        files.inlineEntries = markdownInlineObjects(note, text, blackout, {}, {}).entries;
        benchmark::DoNotOptimize(markdownDocumentText(note, text, blackout, files));
    }
    state.counters["characters"] = double(text.length());
}
BENCHMARK(BM_MarkdownOfALargeNote)->Unit(benchmark::kMillisecond);

} // namespace
