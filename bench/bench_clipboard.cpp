#include "BenchNoteTextView.h"
#include "editor/clipboard/SelectionClipboardWriter.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QMimeData>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype clipboardBenchLength = 20'000;
constexpr qsizetype clipboardBenchLongLength = 1'000'000;
constexpr int clipboardBenchRedactedRuns = 50;

// Ordinary paragraphs with 50 redacted runs of a dozen characters spread over them.
AttributedText clipboardBenchNote(qsizetype length = clipboardBenchLength)
{
    const QString words = QStringLiteral("Remember the PIN for the storage unit and the gate code ");
    AttributedText text;
    const qsizetype spacing = length / clipboardBenchRedactedRuns;
    qsizetype piece = 0;
    while (text.length() < length) {
        TextAttributes attributes;
        const bool redacted = text.length() / spacing > (text.length() - 12) / spacing;
        if (redacted)
            attributes.set(TextAttribute::Blackout, qint64(1));
        QString chunk = words.mid((piece * 7) % words.size(), 12);
        if (++piece % 7 == 0)
            chunk += u'\n';
        text.append(chunk, attributes);
    }
    return text.mid(0, length);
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
    const BenchNoteTextView text;
    MirvoTextView &view = text.view;
    TextDocumentBridge::setContent(*text.edit->document(), clipboardBenchNote());
    setSelectedRange(view, TextRange{0, clipboardBenchLength});
    for (auto _ : state)
        TextClipboard::of(view).copyToClipboard();
}
BENCHMARK(BM_CopyFromTheTextView)->Unit(benchmark::kMillisecond);

// Ten characters copied from the middle of a note of a million: what each mouse selection and
// copy costs in a long note, which should not grow with the note.
void BM_CopyTenCharactersOfALongNote(benchmark::State &state)
{
    const BenchNoteTextView text;
    MirvoTextView &view = text.view;
    TextDocumentBridge::setContent(*text.edit->document(),
                                   clipboardBenchNote(clipboardBenchLongLength));
    setSelectedRange(view, TextRange{clipboardBenchLongLength / 2, 10});
    for (auto _ : state)
        TextClipboard::of(view).copyToClipboard();
}
BENCHMARK(BM_CopyTenCharactersOfALongNote)->Unit(benchmark::kMillisecond);

} // namespace
