#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/files/NotesFile.h"
#include "windows/NoteWindowManager.h"
#include "windows/ScreenLayout.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One publish of the store after one note's content changed, over a real store of 100 notes of
// which `range(0)` are open in their windows: what the open windows' view models do with it.
void BM_ViewModelRefreshOfOnePublish(benchmark::State &state)
{
    const int openCount = int(state.range(0));
    constexpr int noteCount = 100;
    QTemporaryDir dir;
    const QString dataFolder = dir.filePath(QStringLiteral("Mirvo"));
    MemoryUserDefaults defaults;
    ManualScheduler scheduler{Date(700000000)};
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};

    QList<NoteRecord> notes;
    for (int index = 0; index < noteCount; ++index) {
        NoteRecord note;
        note.id = Identifier::make();
        note.text = QStringLiteral("Note %1\nMilk, eggs and the long list of things to do.\n")
                        .arg(index)
                        .repeated(3);
        note.frame = Rect(40 + (index % 20) * 50, 100 + (index % 20) * 20, 300, 330);
        note.isOpen = index < openCount;
        notes << note;
    }
    QDir().mkpath(dataFolder);
    QFile file(dataFolder + u"/notes.json");
    if (!file.open(QIODevice::WriteOnly) || !file.write(NotesFile::encode(notes, crypto).value())) {
        state.SkipWithError("could not write the notes");
        return;
    }
    file.close();

    StoreEnvironment environment;
    environment.dataFolder = dataFolder;
    environment.userDefaults = &defaults;
    environment.scheduler = &scheduler;
    environment.crypto = &crypto;
    NoteStore store(std::move(environment));
    store.start();
    NoteWindowManager::Shell shell;
    shell.screens = [] {
        return ScreenLayout{{{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900)}}, 0, Point(10, 10)};
    };
    shell.compositorRuns = [] {
        return true;
    };
    NoteWindowManager manager(store, scheduler, defaults, shell);
    manager.start();
    if (manager.openWindowIDs().size() != openCount) {
        state.SkipWithError("the notes did not open");
        return;
    }
    const QUuid changed = notes.first().id;
    for (auto _ : state) {
        // The store raises the revision of the note it changed, then publishes.
        store.bumpContentRevision(changed);
        Q_EMIT store.notesChanged();
    }
    state.counters["open notes"] = openCount;
}
BENCHMARK(BM_ViewModelRefreshOfOnePublish)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
