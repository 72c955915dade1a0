/*
 * Times the rebuilding of the tray menu from a filled note store. Notes are written first, folders
 * are then created and matched to the notes' folder ids, and a menu controller reads it all
 * through a source over a test desktop. Emitting the menu's opening signal triggers each build
 * without showing a popup.
 */
#include "../tests/support/TestDesktop.h"
#include "BenchNoteStore.h"
#include "app/menus/MenuBarMenuController.h"
#include "app/menus/WindowManagerMenuSource.h"
#include "model/values/Identifier.h"
#include "store/NoteStore.h"

#include <QtWidgets/QMenu>
#include <benchmark/benchmark.h>

namespace {

// Building the tray menu as it opens, over a real store of 200 notes (some favourite, some
// locked) filed into 50 folders, with no note window open.
void BM_TrayMenuBuild(benchmark::State &state)
{
    constexpr int noteCount = 200;
    constexpr int folderCount = 50;
    BenchNoteStore bench;
    QList<QUuid> folderIDs;
    for (int index = 0; index < folderCount; ++index)
        folderIDs << Identifier::make();
    QList<NoteRecord> notes;
    for (int index = 0; index < noteCount; ++index) {
        NoteRecord note;
        note.id = Identifier::make();
        // Every seventh note, from index 0, has no text, so the menu also meets notes without a
        // first line.
        note.text =
            index % 7
                ? QStringLiteral("Note %1 with a fairly long first line of text to cut").arg(index)
                : QString();
        note.isPinned = index % 10 == 0;
        note.lastViewedAt = Date(600000000 + index);
        // Four notes share each folder: 3, 53, 103 and 153 all go into folder 3.
        note.folderIDs.insert(folderIDs.at(index % folderCount));
        notes << note;
    }
    if (!bench.start(notes)) {
        state.SkipWithError("could not write the notes");
        return;
    }
    NoteStore &store = *bench.store;
    for (int index = 0; index < folderCount; ++index)
        store.createFolder(QStringLiteral("Folder %1").arg(folderCount - index), std::nullopt);
    AppPreferences preferences = store.preferences();
    // The notes already refer to ids made in advance, while createFolder takes none. The ids are
    // therefore replaced in a copy of the preferences and stored back; without this the notes
    // would point at no existing folder.
    for (int index = 0; index < folderCount; ++index)
        preferences.folders[index].id = folderIDs.at(index);
    store.setPreferences(preferences);

    TestDesktop desktop(store, bench.scheduler, bench.defaults, {});
    WindowManagerMenuSource source(desktop.manager(), {});
    MenuBarMenuController controller(bench.scheduler);
    controller.setSource(&source);
    for (auto _ : state) {
        Q_EMIT controller.menu()->aboutToShow();
        benchmark::DoNotOptimize(controller.menu()->actions().size());
    }
}
BENCHMARK(BM_TrayMenuBuild)->Unit(benchmark::kMillisecond);

} // namespace
