#include "editor/textview/MirvoTextView.h"
#include "editor/clipboard/SelectionClipboardWriter.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/TextRange.h"

#include <QtCore/QMimeData>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype clipboardBenchLength = 20'000;
constexpr int clipboardBenchRedactedRuns = 50;

// Ordinary paragraphs with 50 redacted runs of a dozen characters spread over them.
AttributedText clipboardBenchNote()
{
    const QString words = QStringLiteral("Remember the PIN for the storage unit and the gate code ");
    AttributedText text;
    const qsizetype spacing = clipboardBenchLength / clipboardBenchRedactedRuns;
    qsizetype piece = 0;
    while (text.length() < clipboardBenchLength) {
        TextAttributes attributes;
        const bool redacted = text.length() / spacing > (text.length() - 12) / spacing;
        if (redacted)
            attributes.set(TextAttribute::Blackout, qint64(1));
        QString chunk = words.mid((piece * 7) % words.size(), 12);
        if (++piece % 7 == 0)
            chunk += u'\n';
        text.append(chunk, attributes);
    }
    return text.mid(0, clipboardBenchLength);
}

void BM_CopySelectionWithRedactedRuns(benchmark::State &state)
{
    const AttributedText note = clipboardBenchNote();
    for (auto _ : state) {
        QMimeData data;
        SelectionClipboardWriter::write(data, note, 0, note.length(), {},
                                        ClipboardAudience::Clipboard);
        benchmark::DoNotOptimize(data.formats());
    }
}
BENCHMARK(BM_CopySelectionWithRedactedRuns)->Unit(benchmark::kMillisecond);

// The whole copy from the text view: the document read back, the flavours written, the
// clipboard set.
void BM_CopyFromTheTextView(benchmark::State &state)
{
    MirvoTextView view;
    TextDocumentBridge::setContent(*view.document(), clipboardBenchNote());
    view.setSelectedRange(TextRange{0, clipboardBenchLength});
    for (auto _ : state)
        view.copyToClipboard();
}
BENCHMARK(BM_CopyFromTheTextView)->Unit(benchmark::kMillisecond);

} // namespace
