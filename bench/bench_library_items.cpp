/*
 * Times the library's note listing, that is the build, the filter and the sort together, over 200
 * generated notes held in a store. LibraryBench starts that store, saves the folders in its
 * preferences and keeps one set of builder inputs, whose callbacks read from the store and its
 * attachment folder. Both benchmarks run listed() with a search text and differ in the caches: one
 * empties them before each pass, the other fills them once ahead of the loop. start() has to
 * succeed before listed() is called, as it fills the inputs.
 */
#include "BenchNoteStore.h"
#include "model/library/LibraryItemBuilder.h"
#include "model/library/LibraryItemSorting.h"
#include "model/note/NoteFolder.h"
#include "model/previews/NotePreview.h"
#include "model/values/Identifier.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/NoteStorage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int libraryBenchNoteCount = 200; // the most notes the program keeps

// A note of a few paragraphs, some of them accented, with five floating objects.
NoteRecord libraryBenchNote(int index, const QList<NoteFolder> &folders)
{
    NoteRecord note;
    note.id = Identifier::make();
    // Indexes 0, 7, 14 and so on up to 196 make 29 grocery notes. The other 171 have the accented
    // Café in the title, while the benchmarks search for it in plain letters.
    note.title = index % 7 == 0 ? QStringLiteral("Grocery list %1").arg(index)
                                : QStringLiteral("Café meeting notes %1").arg(index);
    note.text = QStringLiteral("Milk, eggs and bread for the week. Call the plumber about the "
                               "kitchen sink. Résumé draft for the new role, second pass.\n")
                    .repeated(4);
    // Each note is 60 older than the one before, so note 0 has the latest date, equal to
    // inputs.now, and none lies after it.
    note.modifiedAt = Date(700000000 - index * 60);
    note.contentEditedAt = note.modifiedAt;
    note.color = StickyColor(index % 7);
    // Multiples of three, 67 of the 200, stay outside any folder. Note 4 takes folders.at(4 % 3),
    // the second one. The list must not be empty, since its size is the divisor.
    if (index % 3 != 0)
        note.folderIDs = {folders.at(index % folders.size()).id};
    for (int i = 0; i < 2; ++i) {
        FloatingImage image;
        image.id = Identifier::make();
        image.y = 40 + i * 140;
        image.widthPoints = 120;
        note.floatingImages.append(image);
    }
    FloatingChecklist checklist;
    checklist.id = Identifier::make();
    note.floatingChecklists = {checklist};
    FloatingTextBox box;
    box.id = Identifier::make();
    box.text = QStringLiteral("A box of words");
    note.floatingTextBoxes = {box};
    FloatingClicker clicker;
    clicker.id = Identifier::make();
    note.floatingClickers = {clicker};
    return note;
}

// The inputs hold a reference to the store, so bench is declared first and destroyed last.
struct LibraryBench
{
    BenchNoteStore bench;
    LibraryItemBuilder::Inputs inputs;

    bool start()
    {
        QList<NoteFolder> folders;
        for (const QString &name :
             {QStringLiteral("Work"), QStringLiteral("Home"), QStringLiteral("Ideas")}) {
            NoteFolder folder;
            folder.id = Identifier::make();
            folder.name = name;
            folders.append(folder);
        }
        QList<NoteRecord> notes;
        for (int index = 0; index < libraryBenchNoteCount; ++index)
            notes.append(libraryBenchNote(index, folders));
        if (!bench.start(notes))
            return false;
        NoteStore &store = *bench.store;
        // The preferences are read, changed and set back whole, which keeps the other settings.
        // The folders are the ones whose ids the notes already carry.
        AppPreferences preferences = store.preferences();
        preferences.folders = folders;
        store.setPreferences(preferences);

        inputs.notes = store.notes();
        inputs.allNotes = store.notes();
        inputs.folders = folders;
        inputs.includeSearchBlob = true;
        inputs.includeStorage = true;
        inputs.now = Date(700000000);
        inputs.redactedBodyText = [&store](const NoteRecord &note) {
            return store.redactedBodyText(note);
        };
        // The attachment folder is captured by value, so this callback owns its copy after start()
        // returns.
        inputs.totalBytes = [folder = AttachmentFolder(store.paths().attachments)](
                                const NoteStorage::FootprintKey &key) {
            return NoteStorage::totalBytes(key, folder);
        };
        return true;
    }

    // What one recomputation of the library's note pane costs.
    qsizetype listed(const QString &query) const
    {
        // The filter runs before the sort, so only the matching items are put in order by title.
        return sortLibraryItems(filterLibraryItems(LibraryItemBuilder::build(inputs), query),
                                LibrarySortKey::title)
            .size();
    }

    // A build over no notes prunes the process's caches to nothing.
    static void emptyCaches() { LibraryItemBuilder::build(LibraryItemBuilder::Inputs()); }
};

// The first listing: every search text and storage size is computed afresh. Target 20 ms.
void BM_LibraryItemsWithColdCaches(benchmark::State &state)
{
    LibraryBench library;
    if (!library.start()) {
        state.SkipWithError("the notes could not be written");
        return;
    }
    qsizetype shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Needed in every iteration, because the listing below fills the caches again; the pause
        // keeps this out of the measured time.
        LibraryBench::emptyCaches();
        state.ResumeTiming();
        shown = library.listed(QStringLiteral("cafe"));
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
}
BENCHMARK(BM_LibraryItemsWithColdCaches)->Unit(benchmark::kMillisecond);

// One keystroke in the search field: the same notes, every cache filled. Target 2 ms.
void BM_LibraryItemsForAWarmKeystroke(benchmark::State &state)
{
    LibraryBench library;
    if (!library.start()) {
        state.SkipWithError("the notes could not be written");
        return;
    }
    // An untimed pass that fills the caches; without it the first iteration would be a cold one.
    library.listed(QStringLiteral("cafe"));
    qsizetype shown = 0;
    bool longer = false;
    for (auto _ : state) {
        // The query alternates between "cafe me" and "cafe m", so each pass searches for something
        // other than the last one did, as when a letter is typed or deleted.
        longer = !longer;
        shown = library.listed(longer ? QStringLiteral("cafe me") : QStringLiteral("cafe m"));
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
}
BENCHMARK(BM_LibraryItemsForAWarmKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
