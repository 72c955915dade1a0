// Loading and saving the notes file, and what the main thread pays for a change and a save.
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/desktop/Trash.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteRepair.h"
#include "store/NoteStore.h"
#include "store/files/NotesFile.h"
#include "store/files/NotesFileWriter.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>

namespace {

constexpr int noteCount = 200;

// A note as people keep them: a few paragraphs, a checklist, an image and rich text.
// `richTextBytes` sets the size of the stored rich text (the heavy set carries ~50 kB each).
NoteRecord realisticNote(int index, int richTextBytes)
{
    NoteRecord note;
    note.id = Identifier::make();
    note.title = QStringLiteral("Note %1").arg(index);
    for (int paragraph = 0; paragraph < 6; ++paragraph)
        note.text += QStringLiteral("Paragraph %1 of note %2: remember to buy milk, call the "
                                    "bank about the transfer and book the train for Friday.\n")
                         .arg(paragraph)
                         .arg(index);
    note.richTextDataV2 = QByteArray("rtfd") + QByteArray(richTextBytes, char('a' + index % 26));
    note.modifiedAt = Date(700000000 + index);
    note.contentEditedAt = note.modifiedAt;
    note.lastViewedAt = note.modifiedAt;
    note.frame = Rect(40 + index, 60 + index, 305, 455);
    FloatingImage image;
    image.id = Identifier::make();
    image.caption = QStringLiteral("Receipt");
    note.floatingImages = {image};
    FileAttachment chip;
    chip.id = Identifier::make();
    chip.filename = QStringLiteral("plan.pdf");
    chip.fileExtension = QStringLiteral("pdf");
    note.fileAttachments = {chip};
    note.folderIDs = {Identifier::make()};
    return note;
}

QList<NoteRecord> noteSet(int richTextBytes)
{
    QList<NoteRecord> notes;
    for (int i = 0; i < noteCount; ++i)
        notes.append(realisticNote(i, richTextBytes));
    return notes;
}

struct Keys
{
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
};

constexpr int realisticRichText = 2000;
constexpr int heavyRichText = 36000; // 200 notes, about 10 MB of file

void BM_LoadNotesFile(benchmark::State &state)
{
    Keys keys;
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.json");
    const QByteArray bytes = *NotesFile::encode(noteSet(int(state.range(0))), keys.crypto);
    (void)StoreFiles::writeFileAtomically(path, bytes);
    for (auto _ : state) {
        NotesFile::ReadResult result = NotesFile::read(path);
        benchmark::DoNotOptimize(NoteRepair::repairedList(std::move(result.notes)));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["fileMB"] = bytes.size() / 1e6;
}
BENCHMARK(BM_LoadNotesFile)
    ->Arg(realisticRichText)
    ->Arg(heavyRichText)
    ->Unit(benchmark::kMillisecond);

// The yardstick for loading: parsing the same bytes with QJsonDocument alone.
void BM_ParseNotesFileWithQJsonDocumentOnly(benchmark::State &state)
{
    Keys keys;
    const QByteArray bytes = *NotesFile::encode(noteSet(int(state.range(0))), keys.crypto);
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseNotesFileWithQJsonDocumentOnly)
    ->Arg(realisticRichText)
    ->Arg(heavyRichText)
    ->Unit(benchmark::kMillisecond);

// The save queue's work: encode, refresh the recovery copy, write atomically.
void BM_SaveNotesFile(benchmark::State &state)
{
    Keys keys;
    QTemporaryDir dir;
    const QList<NoteRecord> notes = noteSet(int(state.range(0)));
    DiskNotesFileWriter writer;
    const NotesFileLocation location{dir.filePath("notes.json"),
                                     dir.filePath("notes.recovery.json")};
    for (auto _ : state) {
        const PrimarySaveOutcome outcome =
            writer.save([&] { return NotesFile::encode(notes, keys.crypto); }, location, false);
        benchmark::DoNotOptimize(outcome.didSave);
    }
}
BENCHMARK(BM_SaveNotesFile)
    ->Arg(realisticRichText)
    ->Arg(heavyRichText)
    ->Unit(benchmark::kMillisecond);

// A writer that only counts, so the main thread's share of a save is measured alone.
class CountingWriter final : public NotesFileWriter
{
public:
    PrimarySaveOutcome save(const Encoder &, const NotesFileLocation &, bool) override
    {
        ++writes;
        return {true, std::nullopt};
    }
    std::atomic<int> writes = 0;
};

// Files the store removes are deleted in the temporary folder, never sent to the real Trash.
class NoTrash final : public Trash
{
public:
    std::expected<void, QString> moveToTrash(const QString &) override
    {
        return std::unexpected(QStringLiteral("no Trash here"));
    }
};

struct BenchStore
{
    // With `sidecarsOnDisk` every note's rich text is already in its sidecar, as after a
    // launch that saved them.
    explicit BenchStore(int richTextBytes, bool sidecarsOnDisk = false, bool start = true)
    {
        const QList<NoteRecord> notes = noteSet(richTextBytes);
        const QByteArray bytes = *NotesFile::encode(notes, keys.crypto);
        (void)StoreFiles::writeFileAtomically(dir.filePath("notes.json"), bytes);
        if (sidecarsOnDisk) {
            for (const NoteRecord &note : notes)
                (void)StoreFiles::writeFileAtomically(
                    dir.filePath(
                        QStringLiteral("NoteRTFD/%1.rtfd.bin").arg(Identifier::text(note.id))),
                    *note.richTextDataV2);
        }
        StoreEnvironment environment;
        environment.dataFolder = dir.path();
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &keys.crypto;
        environment.notesWriter = &writer;
        environment.trash = &trash;
        store = std::make_unique<NoteStore>(std::move(environment));
        if (start)
            store->start();
    }
    // Past the launch sidecar check and the save it asks for, so a measured save is ours.
    void settleLaunch()
    {
        scheduler.advanceSeconds(2.0 + NoteStore::saveDelaySeconds);
        while (store->isWritingNotes())
            QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    Keys keys;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    CountingWriter writer;
    NoTrash trash;
    std::unique_ptr<NoteStore> store;
};

void BM_UpdateNoteOnMainThread(benchmark::State &state)
{
    BenchStore bench(int(state.range(0)));
    const QList<NoteRecord> notes = bench.store->notes();
    int edit = 0;
    for (auto _ : state) {
        const QUuid id = notes.at(edit % noteCount).id;
        bench.store->updateNote(id, [&](NoteRecord &r) { r.text += QStringLiteral("x"); });
        ++edit;
    }
}
BENCHMARK(BM_UpdateNoteOnMainThread)
    ->Arg(realisticRichText)
    ->Arg(heavyRichText)
    ->Unit(benchmark::kMicrosecond);

// The main thread's share of one save: the snapshot and hand-off when the debounce fires, and
// applying the outcome when the write comes back. The write itself is not counted.
void BM_SaveOnMainThread(benchmark::State &state)
{
    BenchStore bench(int(state.range(0)));
    bench.settleLaunch();
    const QUuid id = bench.store->notes().first().id;
    int edit = 0;
    for (auto _ : state) {
        bench.store->updateNote(id, [&](NoteRecord &r) { r.title = QString::number(++edit); });
        const int before = bench.writer.writes;
        QElapsedTimer main;
        main.start();
        bench.scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
        qint64 elapsed = main.nsecsElapsed();
        while (bench.writer.writes == before) {
        }
        main.restart();
        while (bench.store->isWritingNotes())
            QCoreApplication::processEvents();
        elapsed += main.nsecsElapsed();
        state.SetIterationTime(double(elapsed) / 1e9);
    }
}
BENCHMARK(BM_SaveOnMainThread)
    ->Arg(realisticRichText)
    ->Arg(heavyRichText)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Start-up with every sidecar on disk: loading plus comparing each note's rich text with its
// sidecar (sizes first) and releasing it from memory.
void BM_StartReleasingRichTextAlreadyOnDisk(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BenchStore bench(int(state.range(0)), /*sidecarsOnDisk=*/true, /*start=*/false);
        state.ResumeTiming();
        bench.store->start();
        state.PauseTiming();
        benchmark::DoNotOptimize(bench.store->notes().first().richTextDataV2.has_value());
        bench.store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartReleasingRichTextAlreadyOnDisk)
    ->Arg(realisticRichText)
    ->Arg(heavyRichText)
    ->Unit(benchmark::kMillisecond);

// The sidecar flush after a save in which every note's rich text changed: 200 sidecars moved
// to their backups and written again, on the main thread.
void BM_FlushSidecarsOfEveryNote(benchmark::State &state)
{
    BenchStore bench(int(state.range(0)));
    bench.settleLaunch();
    QList<QUuid> ids;
    for (const NoteRecord &note : bench.store->notes())
        ids.append(note.id);
    char fill = 'A';
    for (auto _ : state) {
        state.PauseTiming();
        bench.store->updateNotes(ids, [&](NoteRecord &r) { r.richTextDataV2->back() = fill; });
        fill = fill == 'A' ? 'B' : 'A';
        state.ResumeTiming();
        bench.store->flushRTFDSidecars();
    }
}
BENCHMARK(BM_FlushSidecarsOfEveryNote)
    ->Arg(realisticRichText)
    ->Arg(heavyRichText)
    ->Unit(benchmark::kMillisecond);

} // namespace
