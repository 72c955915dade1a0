#include "BenchNoteStore.h"
#include "model/values/Identifier.h"
#include "platform/search/DesktopSearchItems.h"
#include "platform/search/DesktopSearchProvider.h"
#include "store/search/DesktopSearchIndexer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QList<NoteRecord> twoThousandNotes()
{
    static const QStringList words{u"grocery"_qs, u"list"_qs, u"meeting"_qs, u"ideas"_qs,
                                   u"travel"_qs,  u"budget"_qs, u"recipe"_qs, u"books"_qs};
    QList<NoteRecord> notes;
    for (int i = 0; i < 2000; ++i) {
        NoteRecord note;
        note.id = Identifier::make();
        note.title = words[i % words.size()] + u' ' + QString::number(i);
        QString text;
        for (int w = 0; w < 60; ++w)
            text += words[(i + w * 3) % words.size()] + u' ';
        note.text = text;
        note.modifiedAt = Date(600000000 + i);
        notes.append(note);
    }
    return notes;
}

// A full rebuild of 2,000 notes into the private item file, batch after batch.
void BM_DesktopSearchIndexTwoThousandNotes(benchmark::State &state)
{
    BenchNoteStore bench;
    const QList<NoteRecord> notes = twoThousandNotes();
    if (!bench.start(notes)) {
        state.SkipWithError("the notes could not be written");
        return;
    }
    const QString path = bench.dir.filePath(u"search-items.json"_qs);
    for (auto _ : state) {
        // Each rebuild starts from no file: the table is read from the file when first used.
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        DesktopSearchItems items(path);
        DesktopSearchIndexer indexer(items, bench.scheduler, bench.defaults);
        indexer.attach(*bench.store);
        indexer.setIndexingEnabled(true, bench.store->notes());
        // Each batch's file write answers from the background queue through the event loop.
        for (bench.scheduler.runDue(); indexer.indexRequestInFlight(); bench.scheduler.runDue())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(items.size());
    }
}
BENCHMARK(BM_DesktopSearchIndexTwoThousandNotes)->Unit(benchmark::kMillisecond);

// One note saved again while 2,000 notes are indexed: its item written to the private file.
void BM_DesktopSearchUpdateOneOfTwoThousandNotes(benchmark::State &state)
{
    QTemporaryDir dir;
    DesktopSearchItems items(dir.filePath(u"search-items.json"_qs));
    QList<DesktopSearchItem> all;
    for (const NoteRecord &note : twoThousandNotes())
        all.append(DesktopSearchIndexer::itemFor(note, std::nullopt));
    for (qsizetype start = 0; start < all.size(); start += DesktopSearchIndexer::laterBatchSize)
        items.upsert(all.mid(start, DesktopSearchIndexer::laterBatchSize));
    DesktopSearchItem edited = all[1000];
    for (auto _ : state) {
        edited.modifiedAt += 1;
        if (!items.upsert({edited}))
            state.SkipWithError("the item could not be written");
    }
}
BENCHMARK(BM_DesktopSearchUpdateOneOfTwoThousandNotes)->Unit(benchmark::kMillisecond);

// One query of the desktop's search over the items of 2,000 notes, with the results' titles.
void BM_DesktopSearchQueryTwoThousandNotes(benchmark::State &state)
{
    DesktopSearchItems items{QString()};
    QList<DesktopSearchItem> all;
    for (const NoteRecord &note : twoThousandNotes())
        all.append(DesktopSearchIndexer::itemFor(note, std::nullopt));
    items.upsert(all);
    DesktopSearchProvider provider(items, {});
    for (auto _ : state) {
        const QStringList ids = provider.resultsFor({u"groc"_qs, u"budget"_qs});
        benchmark::DoNotOptimize(provider.metasFor(ids.mid(0, 5)));
    }
}
BENCHMARK(BM_DesktopSearchQueryTwoThousandNotes)->Unit(benchmark::kMillisecond);

} // namespace
