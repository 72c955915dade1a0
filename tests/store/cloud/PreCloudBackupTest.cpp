/*
 * Exercises the copies of the store's files made before cloud sync is turned on. There is one
 * fixed folder, which is filled in once and completed if its marker is absent, and a series of
 * dated folders of which the newest three are kept. Each test writes its files first and then
 * starts the store. The last two tests check that locking a note, here or on another machine, also
 * removes its readable text from copies already made.
 */
#include "FetchedNoteFixture.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtNetwork/QLocalServer>

namespace {

class PreCloudBackupTest : public FetchedNoteFixture
{
protected:
    QString backups() const { return path(QStringLiteral("Backups")); }
    QString fixedFolder() const { return backups() + QStringLiteral("/pre-cloud-enable"); }
    QStringList datedFolders() const
    {
        // Sorting by name gives a stable order for comparing with the names a test has collected.
        // The trailing hyphen in the pattern keeps the fixed folder out of the list.
        return QDir(backups()).entryList({QStringLiteral("pre-cloud-enable-*")},
                                         QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    static bool flushSucceeds() { return true; }

    // A saved note with its rich text in a sidecar and one attachment file.
    NoteRecord savedNote(const QString &text)
    {
        NoteRecord record = note(text);
        writeNotesFile(QStringLiteral("notes.json"), {record});
        // The sidecar repeats the note's text, so a scrub that rewrote notes.json alone would
        // leave the words readable here.
        writeFile(sidecarName(record.id), QByteArrayLiteral("rtfd rich ") + text.toUtf8());
        writeFile(QStringLiteral("Attachments/picture.png"), QByteArrayLiteral("png"));
        return record;
    }
    static QString sidecarName(const QUuid &id)
    {
        return QStringLiteral("NoteRTFD/%1.rtfd.bin").arg(Identifier::text(id));
    }
};

TEST_F(PreCloudBackupTest, NothingSavedYetMeansNothingToBackUp)
{
    NoteStore &store = startStore();
    ASSERT_FALSE(QFileInfo::exists(path(QStringLiteral("notes.json"))));

    // Without a notes file both calls succeed but create no folder: having nothing to copy is not
    // a failure.
    EXPECT_TRUE(store.ensurePreCloudBackupCoverage());
    EXPECT_TRUE(store.makePreCloudEnableBackup(flushSucceeds));
    EXPECT_FALSE(QFileInfo::exists(fixedFolder()));
    EXPECT_TRUE(datedFolders().isEmpty());
}

TEST_F(PreCloudBackupTest, FixedBackupCopiesEverythingAndIsMarkedComplete)
{
    const NoteRecord record = savedNote(QStringLiteral("hello"));
    NoteStore &store = startStore();
    // The helper writes no preferences file, so it is saved here for the backup to have one to
    // copy.
    store.savePreferencesNow();

    EXPECT_TRUE(store.ensurePreCloudBackupCoverage());
    const QDir fixed(fixedFolder());
    for (const char *entry : {"notes.json", "preferences.json", "NoteRTFD", "Attachments"})
        EXPECT_TRUE(fixed.exists(QLatin1StringView(entry))) << entry;
    EXPECT_EQ(bytesOf(fixed.filePath(QStringLiteral(".attachment-coverage-v2"))),
              QByteArrayLiteral("complete"));
    EXPECT_EQ(bytesOf(fixed.filePath(sidecarName(record.id))),
              QByteArrayLiteral("rtfd rich hello"));
}

TEST_F(PreCloudBackupTest, FixedBackupWithoutMarkerIsCompletedWithoutOverwriting)
{
    savedNote(QStringLiteral("now"));
    // The content differs from the live notes file, so the check below can tell a kept copy from a
    // fresh one.
    writeFile(QStringLiteral("Backups/pre-cloud-enable/notes.json"), QByteArrayLiteral("then"));
    writeFile(QStringLiteral("Backups/pre-cloud-enable/preferences.json"), QByteArrayLiteral("{}"));
    NoteStore &store = startStore();

    EXPECT_TRUE(store.ensurePreCloudBackupCoverage());
    const QDir fixed(fixedFolder());
    // Only absent entries are filled in. Replacing this file would lose the older state that the
    // backup was made to keep.
    EXPECT_EQ(bytesOf(fixed.filePath(QStringLiteral("notes.json"))), QByteArrayLiteral("then"));
    EXPECT_TRUE(fixed.exists(QStringLiteral("NoteRTFD")));
    EXPECT_TRUE(fixed.exists(QStringLiteral("Attachments/picture.png")));
    EXPECT_TRUE(fixed.exists(QStringLiteral(".attachment-coverage-v2")));
}

TEST_F(PreCloudBackupTest, FourthDatedBackupRemovesTheOldest)
{
    savedNote(QStringLiteral("hello"));
    NoteStore &store = startStore();
    ASSERT_TRUE(store.ensurePreCloudBackupCoverage());

    QStringList made;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(store.makePreCloudEnableBackup(flushSucceeds));
        // Names are gathered after each pass because the fourth backup may already have removed
        // the first folder, and a single listing at the end would not show it.
        const QStringList now = datedFolders();
        for (const QString &name : now)
            if (!made.contains(name))
                made.append(name);
        scheduler.advanceSeconds(1);
    }
    ASSERT_EQ(made.size(), 4);
    // The removal may finish later, so the test waits for it. With four names made, mid(1) leaves
    // the second to the fourth.
    EXPECT_TRUE(processEventsUntil([&] { return datedFolders() == made.mid(1); }))
        << datedFolders().join(u',').toStdString();
    // The fixed folder does not count towards the limit of three and must survive the clearing.
    EXPECT_TRUE(QFileInfo::exists(fixedFolder()));
    EXPECT_TRUE(QFileInfo::exists(backups() + u'/' + made.last() + QStringLiteral("/notes.json")));
}

TEST_F(PreCloudBackupTest, FailedFlushOrCopyLeavesNoDatedFolder)
{
    savedNote(QStringLiteral("hello"));
    NoteStore &store = startStore();
    // The flush callback reports whether pending changes reached the disk. A false answer ends the
    // backup, since the copy could otherwise hold outdated notes.
    EXPECT_FALSE(store.makePreCloudEnableBackup([] { return false; }));
    EXPECT_TRUE(datedFolders().isEmpty());

    // A socket among the attachments cannot be copied, even by a user who may read any file.
    QLocalServer socket;
    ASSERT_TRUE(socket.listen(path(QStringLiteral("Attachments/zz-socket"))));
    EXPECT_FALSE(store.makePreCloudEnableBackup(flushSucceeds));
    // The notes could be copied but the socket could not, so a partly filled folder must not
    // remain and pass for a full backup.
    EXPECT_TRUE(datedFolders().isEmpty());
}

TEST_F(PreCloudBackupTest, LockingANoteScrubsItsPlainBodyFromTheBackups)
{
    const NoteRecord record = savedNote(QStringLiteral("very secret words"));
    const NoteRecord other = note(QStringLiteral("still readable"));
    // This replaces the file written by the helper, adding a second note that the scrub must leave
    // readable.
    writeNotesFile(QStringLiteral("notes.json"), {record, other});
    NoteStore &store = startStore();
    ASSERT_TRUE(store.ensurePreCloudBackupCoverage());
    ASSERT_TRUE(store.makePreCloudEnableBackup(flushSucceeds));
    const QString dated = backups() + u'/' + datedFolders().first();

    // The key is fetched before the lock so that the sealed bodies in the backups can be opened
    // with it further down.
    const QByteArray key = *crypto.lockingKey(record.id);
    store.updateNote(record.id, [](NoteRecord &note) { note.isLocked = true; });
    QCoreApplication::processEvents();

    for (const QString &folder : {fixedFolder(), dated}) {
        const QByteArray notesFile = bytesOf(folder + QStringLiteral("/notes.json"));
        EXPECT_FALSE(notesFile.contains("very secret words")) << folder.toStdString();
        EXPECT_TRUE(notesFile.contains("still readable"));
        EXPECT_FALSE(QFileInfo::exists(folder + u'/' + sidecarName(record.id)));
        const QJsonArray notes =
            QJsonDocument::fromJson(notesFile).object().value("notes").toArray();
        const NoteRecord backedUp = *NoteRecord::fromJson(notes.first());
        ASSERT_EQ(backedUp.id, record.id);
        EXPECT_TRUE(backedUp.isLocked);
        // The body is sealed inside the backup rather than dropped, so restoring the folder still
        // gives the text back to someone with the note's key.
        const auto opened = LockedNoteSealing::openPayload(*backedUp.encryptedPayload, key);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->text, QStringLiteral("very secret words"));
    }
    // Two folders were scrubbed, but the user gets a single alert.
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message,
              QStringLiteral("Older backups may still contain this note's text"));
}

TEST_F(PreCloudBackupTest, NoteLockedElsewhereIsScrubbedWhenItsLockedVersionArrives)
{
    const NoteRecord record = savedNote(QStringLiteral("very secret words"));
    NoteStore &store = startStore();
    ASSERT_TRUE(store.ensurePreCloudBackupCoverage());
    NoteRecord lockedThere = record;
    lockedThere.clearBody();
    lockedThere.isLocked = true;
    // These bytes are not a real sealed payload, so the scrub cannot depend on opening what
    // arrived.
    lockedThere.encryptedPayload = QByteArrayLiteral("sealed on another machine");
    lockedThere.modifiedAt = record.modifiedAt.addingSeconds(10);

    // The baseline equals the local date, so the note counts as unedited here and the version that
    // is ten seconds newer replaces it.
    store.applyFetchedNotes({lockedThere}, {{record.id, record.modifiedAt}});
    ASSERT_TRUE(store.noteByID(record.id)->isLocked);
    EXPECT_FALSE(bytesOf(fixedFolder() + QStringLiteral("/notes.json")).contains("very secret"));
    EXPECT_FALSE(QFileInfo::exists(fixedFolder() + u'/' + sidecarName(record.id)));
}

} // namespace
