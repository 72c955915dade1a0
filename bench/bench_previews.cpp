// Note previews: rebuilding one long note's preview (target 5 ms), the launch warm-up of
// 1,000 notes whose stored previews are stale, sliced on the main loop (no slice over 12 ms),
// and the cards of 200 notes with 5 objects each, 2 of them images stored in files (150 ms).
#include "../tests/support/TestDesktop.h"
#include "BenchNoteStore.h"
#include "model/note/FolderFilter.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/media/FloatingImage.h"
#include "model/previews/NotePreview.h"
#include "model/previews/NotePreviewBuilder.h"
#include "model/previews/StoredPreviewRtf.h"
#include "model/richtext/StoredRichText.h"
#include "platform/time/Scheduler.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/previews/NotePreviews.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

// The main thread's own processor time, which time taken by other programs does not count.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// About `length` characters of words, every seventh bold and every thirteenth a link.
AttributedText styledText(qsizetype length)
{
    AttributedText text;
    TextAttributes plain;
    plain.set(TextAttribute::FontSize, 18.0);
    TextAttributes bold = plain;
    bold.set(TextAttribute::FontWeight, qint64(700));
    TextAttributes link = plain;
    link.set(TextAttribute::Link, QStringLiteral("https://example.com/page"));
    for (int word = 0; text.length() < length; ++word) {
        const TextAttributes &attributes = word % 13 == 0 ? link : word % 7 == 0 ? bold : plain;
        text.append(QStringLiteral("word%1").arg(word % 100), attributes);
        text.append(word % 12 == 11 ? QStringLiteral("\n") : QStringLiteral(" "), plain);
    }
    return text;
}

NoteRecord richNote(const AttributedText &text)
{
    NoteRecord record;
    record.id = QUuid::createUuid();
    record.text = text.text();
    record.modifiedAt = Date(600000000);
    record.richTextDataV2 = StoredRichText::richTextDataV2(text);
    return record;
}

// From the stored rich text to the pair and its stored RTF, as a stale note's rebuild does.
void BM_PreviewRebuildOfLongNote(benchmark::State &state)
{
    const NoteRecord record = richNote(styledText(20000));
    const NotePreviewBuilder::Look look{Rgb{0.2, 0.2, 0.2, 1}, QStringLiteral("Sans")};
    for (auto _ : state) {
        const auto richText =
            StoredRichText::attributedTextFromStoredRichText(record.richTextDataV2, std::nullopt);
        const NotePreviewPair pair =
            NotePreviewBuilder::fromRichText(*richText, record, look, NotePreviewFormat::cardLength);
        benchmark::DoNotOptimize(StoredPreviewRtf::encode(*pair.attributed, false));
    }
}
BENCHMARK(BM_PreviewRebuildOfLongNote)->Unit(benchmark::kMillisecond);

// Each turn of the main loop runs one slice; the longest is reported.
void BM_LaunchWarmUpOfStaleNotes(benchmark::State &state)
{
    QList<NoteRecord> notes;
    for (int i = 0; i < 1000; ++i)
        notes.append(richNote(styledText(600 + (i % 7) * 300)));
    double longestSliceMs = 0;
    double firstSliceMs = 0;
    double longestSliceCpuMs = 0;
    double turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchNoteStore bench;
        if (!bench.start(notes)) {
            state.SkipWithError("notes could not be written");
            return;
        }
        TestDesktop desktop(*bench.store, Scheduler::main(), bench.defaults, {});
        const auto warmed = [&] {
            return std::all_of(bench.store->notes().begin(), bench.store->notes().end(),
                               [](const NoteRecord &r) { return r.previewGeneratedAt.has_value(); });
        };
        state.ResumeTiming();
        QElapsedTimer slice;
        slice.start();
        desktop.room<NotePreviews>().warmPreviewsAtLaunch();
        firstSliceMs = std::max(firstSliceMs, slice.nsecsElapsed() / 1e6);
        while (!warmed()) {
            slice.restart();
            const double cpuBefore = threadCpuMs();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longestSliceMs = std::max(longestSliceMs, slice.nsecsElapsed() / 1e6);
            longestSliceCpuMs = std::max(longestSliceCpuMs, threadCpuMs() - cpuBefore);
            ++turns;
        }
    }
    state.counters["first_slice_ms"] = firstSliceMs;
    state.counters["longest_later_slice_ms"] = longestSliceMs;
    state.counters["longest_later_slice_cpu_ms"] = longestSliceCpuMs;
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LaunchWarmUpOfStaleNotes)->Unit(benchmark::kMillisecond)->Iterations(3);

// A note of some paragraphs with two file-backed images, a checklist, a text box and a clicker.
NoteRecord noteWithObjects(int index)
{
    NoteRecord record = richNote(styledText(400 + (index % 5) * 200));
    record.frame = Rect(40, 40, 342, 480);
    record.contentEditedAt = Date(600000000 + index);
    for (int i = 0; i < 2; ++i) {
        FloatingImage image;
        image.id = QUuid::createUuid();
        image.y = 40 + i * 140;
        image.x = i % 2 ? 200 : 21;
        image.widthPoints = 120;
        record.floatingImages.append(image);
    }
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.y = 320;
    record.floatingChecklists = {checklist};
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.text = QStringLiteral("A box of words");
    box.y = 400;
    record.floatingTextBoxes = {box};
    FloatingClicker clicker;
    clicker.id = QUuid::createUuid();
    clicker.y = 10;
    record.floatingClickers = {clicker};
    return record;
}

// Every card of the fan, in its order, as the fan asks for them.
void BM_NotePreviewsOfObjectNotes(benchmark::State &state)
{
    QList<NoteRecord> notes;
    for (int i = 0; i < 200; ++i)
        notes.append(noteWithObjects(i));
    BenchNoteStore bench;
    if (!bench.start(notes)) {
        state.SkipWithError("notes could not be written");
        return;
    }
    const AttachmentFolder attachments(bench.store->paths().attachments);
    QDir().mkpath(bench.store->paths().attachments);
    for (const NoteRecord &note : notes) {
        for (const FloatingImage &image : note.floatingImages) {
            QFile file(attachments.filePath(image.id, image.fileExtension));
            if (!file.open(QIODevice::WriteOnly) || file.write("png") != 3) {
                state.SkipWithError("image files could not be written");
                return;
            }
        }
    }
    TestDesktop desktop(*bench.store, Scheduler::main(), bench.defaults, {});
    qsizetype objects = 0;
    for (auto _ : state) {
        const QList<NotePreview> previews = desktop.room<NotePreviews>().notePreviews(
            desktop.room<NotePreviews>().fanOrderedNotes(FolderFilter::all()), false, true);
        objects = 0;
        for (const NotePreview &preview : previews)
            objects += preview.topStructureds.size();
        benchmark::DoNotOptimize(previews);
    }
    state.counters["minis"] = double(objects);
}
BENCHMARK(BM_NotePreviewsOfObjectNotes)->Unit(benchmark::kMillisecond);

} // namespace
