/*
 * Checks that locking a note also seals it in the copies of the notes file made while it was
 * plain. SetUp plants a recovery copy and three backups before the launch, lockPin goes through
 * the lock in order, and the tests then read the copies back. Notes are matched by identifier, and
 * a copy that cannot be parsed or has a newer format keeps its bytes.
 */
#include "LogCapture.h"
#include "StoreFixture.h"
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"

using namespace Qt::StringLiterals;

namespace {

// The store's older copies of the notes file, taken while a note was plain, around the lock.
class StoreSealedCopiesTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        writeNotesFile(u"notes.json"_s, {pin, other});
        writeNotesFile(u"notes.recovery.json"_s, {pin, other});
        // The order is reversed here, so sealing by position instead of identifier would hit the
        // wrong note.
        writeNotesFile(u"Backups/notes-20200101-000001.json"_s, {other, pin});
        writeNotesFile(u"Backups/notes-20200101-000002.json"_s, {other});
        writeFile(u"Backups/notes-20200101-000003.json"_s,
                  "{\"formatVersion\": 3, \"notes\": [my pin 4321");
        startStore();
    }

    // Locks the pin note as the window manager does, and returns its sealed bytes.
    QByteArray lockPin()
    {
        const QByteArray key = *crypto.lockingKey(pin.id);
        const QByteArray sealed = *NoteCrypto::seal(
            LockedNoteSealing::encodedPayload(LockedNotePayload::fromNote(pin)), key);
        store->updateNote(pin.id, [&](NoteRecord &record) {
            record.isLocked = true;
            record.encryptedPayload = sealed;
        });
        store->storeSealedBody(pin.id, sealed);
        store->flushPendingSaves();
        // The older copies come last: this call does nothing for a note the store does not hold as
        // locked, so the update must come first, and the flush puts the seal in the main file
        // before the other copies change.
        store->sealNoteInOlderCopies(pin.id);
        return sealed;
    }

    QStringList backupNames() const
    {
        return QDir(path(u"Backups"_s)).entryList({u"notes-*.json"_s}, QDir::Files);
    }

    NoteRecord pin = note(u"my pin 4321"_s);
    NoteRecord other = note(u"shopping"_s);
};

TEST_F(StoreSealedCopiesTest, ALockedNoteIsSealedInEveryOlderCopyThatHoldsIt)
{
    // Three backups come from SetUp, so a fourth shows that the launch made one from the plain
    // notes.
    ASSERT_GE(backupNames().size(), 4) << "the launch took a backup of its own";
    const QByteArray withoutThePin = fileBytes(u"Backups/notes-20200101-000002.json"_s);
    LogCapture log("com.mirvo.app.Locking");
    const QByteArray sealed = lockPin();

    // The two files beside Backups are reached through ../, so one loop can cover them all.
    const QStringList copies =
        backupNames() + QStringList{u"../notes.recovery.json"_s, u"../notes.json"_s};
    for (const QString &name : copies) {
        SCOPED_TRACE(name.toStdString());
        const QString file = u"Backups/"_s + name;
        if (name.endsWith(u"000003.json"))
            continue;
        // The whole body: its digits alone also turn up in random note IDs.
        EXPECT_FALSE(fileBytes(file).contains(pin.text.toUtf8()));
        const QList<NoteRecord> notes = notesOnDisk(file);
        for (const NoteRecord &record : notes) {
            if (record.id == other.id) {
                EXPECT_EQ(record.text, other.text) << "the other notes stay as they were";
                continue;
            }
            EXPECT_TRUE(record.isLocked);
            EXPECT_TRUE(record.text.isEmpty());
            EXPECT_EQ(record.encryptedPayload, sealed);
        }
    }
    EXPECT_EQ(fileBytes(u"Backups/notes-20200101-000002.json"_s), withoutThePin)
        << "a copy without the note is not rewritten";
    EXPECT_EQ(fileBytes(u"Backups/notes-20200101-000003.json"_s),
              QByteArray("{\"formatVersion\": 3, \"notes\": [my pin 4321"))
        << "a copy that cannot be read is left as it is";
    EXPECT_TRUE(log.lines().join(u'\n').contains(u"notes-20200101-000003.json"_s));
}

TEST_F(StoreSealedCopiesTest, ANewerFormatCopyAndAnOpenNoteAreLeftAlone)
{
    const QByteArray newer = "{\"formatVersion\": 99, \"notes\": [{\"id\": \"" +
                             Identifier::text(pin.id).toUtf8() + "\", \"text\": \"my pin 4321\"}]}";
    // Written after the launch and holding the pin's text, this copy has something to seal, yet
    // its format number, 99, must keep the store from rewriting it.
    writeFile(u"Backups/notes-20200101-000004.json"_s, newer);
    const QByteArray before = fileBytes(u"Backups/notes-20200101-000001.json"_s);
    store->sealNoteInOlderCopies(pin.id);
    EXPECT_EQ(fileBytes(u"Backups/notes-20200101-000001.json"_s), before)
        << "the note is not locked";

    lockPin();
    EXPECT_EQ(fileBytes(u"Backups/notes-20200101-000004.json"_s), newer);
    EXPECT_FALSE(fileBytes(u"Backups/notes-20200101-000001.json"_s).contains(pin.text.toUtf8()));
}

} // namespace
