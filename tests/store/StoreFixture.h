/*
 * Gives store tests a NoteStore whose clock, defaults, keychain and trash are under the test's
 * control, plus helpers to write and read its files. The usual order is to write files, call
 * startStore, act, and then advance the scheduler so that delayed saves run. The store holds
 * pointers to the fixture's members, so those must outlive it.
 */
#pragma once

#include "FakeTrash.h"
#include "TestNotesWriter.h"
#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "store/files/NotesFile.h"
#include "store/files/NotesFileWriter.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

// A store on a temporary folder, in-memory defaults, a manual clock and an in-memory keychain.
class StoreFixture : public ::testing::Test
{
protected:
    static constexpr double launchTime = 700000000.0; // 2023-03-08, seconds since 2001

    // This builds the store without starting it, for tests that act between the two steps. The
    // link pointers are copied here, so a test must set them before the call.
    NoteStore &makeStore()
    {
        StoreEnvironment environment;
        environment.dataFolder = dataFolder();
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        environment.notesWriter = &writer;
        environment.cloudSync = cloudSync;
        environment.searchIndex = searchIndex;
        environment.conflictCopyNotices = conflictCopyNotices;
        environment.recentlyDeleted = recentlyDeleted;
        environment.trash = &trash;
        environment.notesPrefetch = notesPrefetch;
        // The flag is read at each call through the captured fixture, so a test can change it
        // after the store is built.
        environment.isStageManagerActive = [this] {
            return stageManagerActive;
        };
        store = std::make_unique<NoteStore>(std::move(environment));
        // Connecting before start() lets the list catch alerts raised while the store loads.
        QObject::connect(store.get(), &NoteStore::alertRequested,
                         [this](const AlertRequest &alert) { alerts.append(alert); });
        return *store;
    }

    NoteStore &startStore()
    {
        makeStore().start();
        QCoreApplication::processEvents(); // alerts are posted
        return *store;
    }

    // Runs the debounce and waits until the write it started has come back.
    void runDebouncedSave()
    {
        // Advancing the clock only starts the write. The event loop must then run until the store
        // reports that it has finished, or a test could read the old file.
        scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
        ASSERT_TRUE(processEventsUntil([this] { return !store->isWritingNotes(); }));
    }

    QString dataFolder() const { return dir.filePath(QStringLiteral("Mirvo")); }
    QString path(const QString &name) const { return dataFolder() + u'/' + name; }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        // Names may contain subfolders, such as "NoteRTFD/", which must exist before the file can
        // be written.
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        ASSERT_TRUE(StoreFiles::writeFileAtomically(path(name), bytes));
    }
    QByteArray fileBytes(const QString &name) const { return bytesOf(path(name)); }
    // A note's rich-text file, as writeFile names it.
    static QString richTextFile(const NoteRecord &note)
    {
        return u"NoteRTFD/"_qs + Identifier::text(note.id) + u".rtfd.bin"_qs;
    }
    void writeNotesFile(const QString &name, const QList<NoteRecord> &notes)
    {
        // This writes past the store, which does not learn of it, so call it before the store
        // loads. Encoding uses the same crypto object as the store.
        writeFile(name, *NotesFile::encode(notes, crypto));
    }
    QList<NoteRecord> notesOnDisk(const QString &name = QStringLiteral("notes.json")) const
    {
        NotesFile::ReadResult result = NotesFile::read(path(name));
        // A failed read is reported but does not stop the test, and the notes of that result are
        // still returned.
        EXPECT_EQ(result.kind, NotesFile::ReadResult::Kind::Decoded) << name.toStdString();
        return result.notes;
    }
    QStringList alertMessages() const
    {
        QStringList messages;
        for (const AlertRequest &alert : alerts)
            messages.append(alert.message);
        return messages;
    }

    // Each call makes a new id, so two notes with equal text stay distinct. The times lie
    // 100000000 seconds before launchTime, so a stamp made by the store is easy to tell from
    // these.
    static NoteRecord note(const QString &text)
    {
        NoteRecord record;
        record.id = Identifier::make();
        record.text = text;
        record.modifiedAt = Date(600000000);
        record.contentEditedAt = Date(600000000);
        record.lastViewedAt = Date(600000000);
        record.frame = Rect(100, 200, 300, 400);
        return record;
    }

    // Member order matters. Members are destroyed in reverse, so the store, declared last, goes
    // before the objects it points to. The keychain must likewise precede crypto, and trashDir
    // must precede trash.
    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler{Date(launchTime)};
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    TestNotesWriter writer;
    bool stageManagerActive = false;
    CloudSyncLink *cloudSync = nullptr;
    SearchIndexLink *searchIndex = nullptr;
    ConflictCopyNoticesLink *conflictCopyNotices = nullptr;
    RecentlyDeletedLink *recentlyDeleted = nullptr;
    NotesFilePrefetch *notesPrefetch = nullptr;
    QTemporaryDir trashDir;
    FakeTrash trash{trashDir.path()};
    QList<AlertRequest> alerts;
    std::unique_ptr<NoteStore> store;
};
