/*
 * Checks the files that hold each note's rich text beside the notes file, and the rules for moving
 * those bytes between memory and disk. Writing keeps the previous version as a backup, and reading
 * goes from the sidecar to the backup, the notes file and the recovery copy. A flush takes the ids
 * marked dirty or deleted, brings the files in line with the records and clears the marks it has
 * settled. A release drops bytes from memory once the disk has them, and from then on an empty
 * record no longer means an empty note.
 */
#include "TestSupport.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/files/StorePaths.h"
#include "store/sidecars/RichTextSidecars.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The members are appended straight after the id, so a non-empty value has to begin with its own
// comma.
QByteArray noteJson(const QUuid &id, const QByteArray &members)
{
    return "{\"id\":\"" + Identifier::text(id).toLatin1() + "\"" + members + "}";
}

// The members build on one another in this order: the paths need the folder, and the sidecars need
// the paths.
class RichTextSidecarsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    StorePaths paths{dir.path()};
    RichTextSidecars sidecars{paths};
    QUuid id = Identifier::make();
};

TEST_F(RichTextSidecarsTest, WritesTheBytesExactlyAndKeepsThePreviousVersionAsBackup)
{
    ASSERT_TRUE(sidecars.write(id, "rtfd-first"));
    EXPECT_EQ(QFileInfo(sidecars.sidecarPath(id)).fileName(), Identifier::text(id) + ".rtfd.bin");
    EXPECT_EQ(bytesOf(sidecars.sidecarPath(id)), "rtfd-first");
    EXPECT_FALSE(QFileInfo::exists(sidecars.backupPath(id))) << "a first write leaves no backup";

    ASSERT_TRUE(sidecars.write(id, "rtfd-second"));
    EXPECT_EQ(bytesOf(sidecars.sidecarPath(id)), "rtfd-second");
    EXPECT_EQ(bytesOf(sidecars.backupPath(id)), "rtfd-first");
}

// "rtfd-abd" has the same 8 bytes in length, so only comparing the content can reject it;
// "rtfd-abcd" already differs in size. An id without a file holds nothing.
TEST_F(RichTextSidecarsTest, HoldsBytesOnlyForTheSameSizeAndContent)
{
    ASSERT_TRUE(sidecars.write(id, "rtfd-abc"));
    EXPECT_TRUE(sidecars.holdsBytes("rtfd-abc", id));
    EXPECT_FALSE(sidecars.holdsBytes("rtfd-abd", id));
    EXPECT_FALSE(sidecars.holdsBytes("rtfd-abcd", id));
    EXPECT_FALSE(sidecars.holdsBytes("rtfd-abc", Identifier::make()));
}

TEST_F(RichTextSidecarsTest, RemovingTakesSidecarAndBackupAndFailsOnlyWhenTheSidecarStays)
{
    ASSERT_TRUE(sidecars.write(id, "one"));
    // The second write creates the backup, so that the removal has both files to take.
    ASSERT_TRUE(sidecars.write(id, "two"));
    EXPECT_TRUE(sidecars.remove(id));
    EXPECT_FALSE(QFileInfo::exists(sidecars.sidecarPath(id)));
    EXPECT_FALSE(QFileInfo::exists(sidecars.backupPath(id)));
    EXPECT_TRUE(sidecars.remove(id)) << "nothing to remove is no failure";

    // A non-empty folder in the sidecar's place cannot be removed as a file.
    writeBytes(sidecars.sidecarPath(id) + "/inside", "x");
    EXPECT_FALSE(sidecars.remove(id));
}

// The sources are added from the weakest to the strongest. Each stays in place, so every new
// answer shows that the later source wins over the ones before.
TEST_F(RichTextSidecarsTest, LoadingFallsBackToBackupThenNotesFileThenRecoveryCopy)
{
    EXPECT_EQ(sidecars.loadWithFallbacks(id), std::nullopt);

    writeBytes(
        paths.notesRecovery,
        "{\"formatVersion\":1,\"notes\":[" +
            noteJson(id, ",\"richTextDataV2\":\"" + QByteArray("from-recovery").toBase64() + "\"") +
            "]}");
    EXPECT_EQ(sidecars.loadWithFallbacks(id), "from-recovery");

    writeBytes(paths.notes, "[" +
                                noteJson(id, ",\"richTextData\":\"" +
                                                 QByteArray("{\\rtf1 notes}").toBase64() + "\"") +
                                "]");
    EXPECT_EQ(sidecars.loadWithFallbacks(id), "{\\rtf1 notes}") << "a bare list is searched too";

    writeBytes(sidecars.backupPath(id), "from-backup");
    EXPECT_EQ(sidecars.loadWithFallbacks(id), "from-backup");
    EXPECT_FALSE(QFileInfo::exists(sidecars.sidecarPath(id))) << "the backup is not copied back";
    // This call looks only at the sidecar and its backup, not at the notes file or the recovery
    // copy.
    EXPECT_EQ(sidecars.readSidecarOrBackup(id), "from-backup");

    writeBytes(sidecars.sidecarPath(id), "from-sidecar");
    EXPECT_EQ(sidecars.loadWithFallbacks(id), "from-sidecar");
}

// The folder's listing is kept while the folder stays as it was: a file written since, by this
// process or another, is found, and one removed is no longer read.
TEST_F(RichTextSidecarsTest, ALaterFileInTheFolderIsFoundAfterAnEarlierLookup)
{
    const QUuid withBackup = Identifier::make();
    const QUuid later = Identifier::make();
    const QUuid ownWrite = Identifier::make();
    ASSERT_TRUE(sidecars.write(id, "rtfd-one"));
    writeBytes(sidecars.backupPath(withBackup), "rtfd-backup");
    // Settled a while ago, as a returning user's folder is.
    const auto settle = [this] {
        // Leaves the access time alone and sets the modification time to 60 seconds ago. A folder
        // changed just now could change again within the same time stamp, so an old stamp is what
        // makes a kept listing usable.
        const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 60, 0}};
        ASSERT_EQ(
            ::utimensat(AT_FDCWD, QFile::encodeName(paths.rtfdSidecars).constData(), times, 0), 0);
    };
    settle();
    EXPECT_EQ(sidecars.loadWithFallbacks(id), "rtfd-one");
    EXPECT_EQ(sidecars.readSidecarOrBackup(withBackup), "rtfd-backup");
    // Asks for a file that is not there yet, so the answer "none" could be remembered from here
    // on.
    EXPECT_EQ(sidecars.loadWithFallbacks(later), std::nullopt);
    EXPECT_EQ(sidecars.readSidecarOrBackup(later), std::nullopt);

    // Adding a file gives the folder a new modification time, by which the kept listing can be
    // seen to be out of date.
    writeBytes(sidecars.sidecarPath(later), "rtfd-later");
    EXPECT_EQ(sidecars.readSidecarOrBackup(later), "rtfd-later");
    // Moves the time back once more, so the listing has to be compared with the latest state and
    // not just with "older than".
    settle();
    EXPECT_EQ(sidecars.loadWithFallbacks(later), "rtfd-later");
    ASSERT_TRUE(sidecars.write(ownWrite, "rtfd-own"));
    EXPECT_EQ(sidecars.loadWithFallbacks(ownWrite), "rtfd-own");
    settle();
    ASSERT_TRUE(sidecars.remove(id));
    EXPECT_EQ(sidecars.readSidecarOrBackup(id), std::nullopt);
    EXPECT_EQ(sidecars.readSidecarOrBackup(later), "rtfd-later");
}

TEST_F(RichTextSidecarsTest, NotesFileAndRecoveryCopyAreLookedThroughAgainOnceTheyChange)
{
    const QUuid other = Identifier::make();
    // Both notes are in the file each time and only one has rich text. The ids have equal length,
    // so the size of the file depends on the data alone.
    const auto notesFile = [&](const QUuid &withRichText, const QByteArray &data) -> QByteArray {
        const QUuid without = withRichText == id ? other : id;
        return "{\"notes\":[" + noteJson(without, "") + "," +
               noteJson(withRichText, ",\"richTextDataV2\":\"" + data.toBase64() + "\"") + "]}";
    };
    // Each round ends by removing its file, so in the second round the recovery copy is the only
    // source left.
    for (const QString &path : {paths.notes, paths.notesRecovery}) {
        SCOPED_TRACE(path.toStdString());
        writeBytes(path, notesFile(other, "other's rich text"));
        EXPECT_EQ(sidecars.loadWithFallbacks(id), std::nullopt);
        EXPECT_EQ(sidecars.loadWithFallbacks(other), "other's rich text");

        writeBytes(path, notesFile(id, "written over in place"));
        EXPECT_EQ(sidecars.loadWithFallbacks(id), "written over in place");

        // Replaced whole, as the store writes it, by a file of the very same size.
        writeBytes(path, notesFile(other, "other's rich text"));
        EXPECT_EQ(sidecars.loadWithFallbacks(id), std::nullopt);
        // Both texts have 17 bytes, 24 characters in Base64, so the new file cannot be told from
        // the old one by its size.
        writeBytes(path + ".new", notesFile(id, "replaced as whole"));
        ASSERT_TRUE(QFile::remove(path) && QFile::rename(path + ".new", path));
        EXPECT_EQ(sidecars.loadWithFallbacks(id), "replaced as whole");

        // A file that is gone must not go on answering from what was read before.
        ASSERT_TRUE(QFile::remove(path));
        EXPECT_EQ(sidecars.loadWithFallbacks(id), std::nullopt);
    }
}

// The probe works on the bytes of a notes file, without touching the disk. The first entry with
// the id decides, even if a later one has the newer form. A locked note yields nothing although
// its entry has rich text, and a file that cannot be read as notes counts as no match.
TEST_F(RichTextSidecarsTest, NotesFileProbeFindsOnlyAnUnlockedNotesRichText)
{
    const QUuid other = Identifier::make();
    const QByteArray v2 = QByteArray("rtfd-v2").toBase64();
    const QByteArray v1 = QByteArray("{\\rtf1}").toBase64();
    const struct
    {
        const char *name;
        QByteArray file;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"V2 wins over V1",
         "{\"notes\":[" +
             noteJson(id, ",\"richTextData\":\"" + v1 + "\",\"richTextDataV2\":\"" + v2 + "\"") +
             "]}",
         QByteArray("rtfd-v2")},
        {"first match of a repeated id",
         "{\"notes\":[" + noteJson(other, ",\"richTextDataV2\":\"AA==\"") + "," +
             noteJson(id, ",\"richTextData\":\"" + v1 + "\"") + "," +
             noteJson(id, ",\"richTextDataV2\":\"" + v2 + "\"") + "]}",
         QByteArray("{\\rtf1}")},
        {"locked note",
         "{\"notes\":[" + noteJson(id, ",\"isLocked\":true,\"richTextDataV2\":\"" + v2 + "\"") +
             "]}",
         std::nullopt},
        {"no rich text", "{\"notes\":[" + noteJson(id, "") + "]}", std::nullopt},
        {"no such note",
         "{\"notes\":[" + noteJson(other, ",\"richTextDataV2\":\"" + v2 + "\"") + "]}",
         std::nullopt},
        {"not a notes file", "not json", std::nullopt},
        {"envelope without notes", "{\"formatVersion\":1}", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RichTextSidecars::inlineRichTextFromNotesFile(c.file, id), c.expected) << c.name;
}

} // namespace

namespace {

NoteRecord noteWithText(const QString &text = QStringLiteral("hello"))
{
    NoteRecord record;
    record.id = Identifier::make();
    record.text = text;
    return record;
}

// The order of a set is not defined, so comparing the result with a list is sound only for at most
// one id.
QList<QUuid> ids(const QSet<QUuid> &set)
{
    return QList<QUuid>(set.cbegin(), set.cend());
}

// Two bytes decide: an opening brace followed by a backslash means RTF, and anything else, a lone
// brace included, goes to the V2 field.
TEST_F(RichTextSidecarsTest, BytesGoToTheFieldTheirFirstBytesName)
{
    const struct
    {
        QByteArray bytes;
        bool isRtf;
    } cases[] = {
        {"{\\rtf1 x}", true}, {"{\\x", true}, {"rtfd\x01\x00", false},
        {"RTFD", false},      {"{", false},   {"", false},
    };
    for (const auto &c : cases) {
        NoteRecord record = noteWithText();
        record.richTextData = QByteArray("old v1");
        RichTextSidecars::placeRichText(record, c.bytes);
        // V2 is preferred where both fields are filled, so old V2 bytes would hide new RTF and
        // have to go. Old RTF beside new V2 bytes hides nothing and may stay.
        if (c.isRtf) {
            EXPECT_EQ(record.richTextData, c.bytes);
            EXPECT_EQ(record.richTextDataV2, std::nullopt);
        } else {
            EXPECT_EQ(record.richTextDataV2, c.bytes) << c.bytes.toStdString();
            EXPECT_EQ(record.richTextData, QByteArray("old v1")) << "the other field stays";
        }
    }
}

TEST_F(RichTextSidecarsTest, FlushWritesTheV2BytesAndReleaseClearsBothFields)
{
    NoteRecord record = noteWithText();
    record.richTextData = QByteArray("{\\rtf1 v1}");
    record.richTextDataV2 = QByteArray("rtfd-v2-bytes");
    // Needed because the release below passes false, which leaves open notes in memory.
    record.isOpen = false;
    QList<NoteRecord> notes{record};
    // The flush changes both sets, so they are variables here and what is left in them is part of
    // the result.
    QSet<QUuid> dirty{record.id}, deleted;

    sidecars.flush(notes, dirty, deleted);
    EXPECT_TRUE(dirty.isEmpty());
    EXPECT_EQ(bytesOf(sidecars.sidecarPath(record.id)), "rtfd-v2-bytes");

    const auto released = sidecars.release(notes, {record.id}, false, dirty);
    EXPECT_EQ(released.ids, QList<QUuid>{record.id});
    // Only the 13 bytes of the V2 field count, although the older RTF is cleared too.
    EXPECT_EQ(released.bytes, 13);
    EXPECT_EQ(notes[0].richTextData, std::nullopt);
    EXPECT_EQ(notes[0].richTextDataV2, std::nullopt);
    EXPECT_TRUE(sidecars.isReleased(record.id));

    // The record itself is empty now; both calls have to get the bytes from the sidecar.
    EXPECT_EQ(sidecars.materializedRecord(notes[0]).richTextDataV2, "rtfd-v2-bytes");
    EXPECT_EQ(sidecars.readRichText(notes[0]), "rtfd-v2-bytes");
}

// For a dirty note without rich text a flush would normally remove the sidecar. After a release
// that file is the only copy, so the released state has to outweigh both marks.
TEST_F(RichTextSidecarsTest, AReleasedNotesSidecarSurvivesADirtyFlush)
{
    NoteRecord record = noteWithText();
    record.richTextDataV2 = QByteArray("rtfd-only-copy");
    QList<NoteRecord> notes{record};
    QSet<QUuid> dirty{record.id}, deleted;
    sidecars.flush(notes, dirty, deleted);
    ASSERT_EQ(sidecars.release(notes, {record.id}, true, dirty).ids.size(), 1);

    // Some later change marks the note again (a sync apply, a restore, a lock toggle undone)
    // while its record holds no rich text, even as a deletion mark.
    dirty.insert(record.id);
    deleted.insert(record.id);
    sidecars.flush(notes, dirty, deleted);
    EXPECT_TRUE(dirty.isEmpty());
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_EQ(bytesOf(sidecars.sidecarPath(record.id)), "rtfd-only-copy");

    // Loaded again and then emptied by the user: now the sidecar goes.
    sidecars.noteRichTextLoaded(record.id);
    dirty.insert(record.id);
    sidecars.flush(notes, dirty, deleted);
    EXPECT_FALSE(QFileInfo::exists(sidecars.sidecarPath(record.id)));
}

// Four notes, each with one thing that can stand in the way: being open, marked dirty, not yet
// written, or locked.
TEST_F(RichTextSidecarsTest, ReleaseSkipsWhatIsNotSafelyOnDisk)
{
    NoteRecord open = noteWithText();
    open.richTextDataV2 = QByteArray("rtfd-open");
    NoteRecord dirtyNote = noteWithText();
    dirtyNote.isOpen = false;
    dirtyNote.richTextDataV2 = QByteArray("rtfd-dirty");
    NoteRecord unwritten = noteWithText();
    unwritten.isOpen = false;
    unwritten.richTextDataV2 = QByteArray("rtfd-unwritten");
    NoteRecord locked = noteWithText();
    locked.isOpen = false;
    locked.isLocked = true;
    locked.richTextDataV2 = QByteArray("rtfd-locked");
    // The unwritten note is left out on purpose: its bytes exist only in memory.
    for (const NoteRecord &r : {open, dirtyNote, locked})
        ASSERT_TRUE(sidecars.write(r.id, *r.richTextDataV2));
    QList<NoteRecord> notes{open, dirtyNote, unwritten, locked};
    const QSet<QUuid> all{open.id, dirtyNote.id, unwritten.id, locked.id};

    // No ids means no note is released, not all of them.
    EXPECT_TRUE(sidecars.release(notes, {}, true, {}).ids.isEmpty());
    // With false the open note is held back along with the other three; with true, below, it is
    // the only one let go.
    EXPECT_TRUE(sidecars.release(notes, all, false, {dirtyNote.id}).ids.isEmpty());
    const QList<NoteRecord> unchanged = notes;
    EXPECT_EQ(notes, unchanged);
    EXPECT_EQ(sidecars.release(notes, all, true, {dirtyNote.id}).ids, QList<QUuid>{open.id});

    // The dirty note is not listed, since its file already holds the same bytes. The locked one is
    // not either, as it is to have no sidecar.
    EXPECT_EQ(sidecars.notesNeedingWrite(notes), QList<QUuid>{unwritten.id});
}

TEST_F(RichTextSidecarsTest, FlushSettlesMissingLockedAndEmptiedNotes)
{
    // An id with a sidecar but no record in the list.
    const QUuid gone = Identifier::make();
    ASSERT_TRUE(sidecars.write(gone, "rtfd-gone"));
    NoteRecord locked = noteWithText();
    locked.isLocked = true;
    ASSERT_TRUE(sidecars.write(locked.id, "rtfd-before-lock"));
    // The second write leaves a backup, which must go too: it would otherwise keep readable what
    // the lock is meant to hide.
    ASSERT_TRUE(sidecars.write(locked.id, "rtfd-before-lock-2"));
    NoteRecord emptied = noteWithText(QString());
    ASSERT_TRUE(sidecars.write(emptied.id, "rtfd-old"));
    const QList<NoteRecord> notes{locked, emptied};
    QSet<QUuid> dirty{gone, locked.id, emptied.id}, deleted;

    sidecars.flush(notes, dirty, deleted);
    EXPECT_TRUE(dirty.isEmpty());
    // Removal in two steps: the first flush only moves the id from dirty to deleted, and the next
    // one deletes the file if the note is still missing.
    EXPECT_EQ(ids(deleted), QList<QUuid>{gone}) << "a missing note's sidecar goes next time";
    EXPECT_TRUE(QFileInfo::exists(sidecars.sidecarPath(gone)));
    for (const QUuid &id : {locked.id, emptied.id}) {
        EXPECT_FALSE(QFileInfo::exists(sidecars.sidecarPath(id)));
        EXPECT_FALSE(QFileInfo::exists(sidecars.backupPath(id)));
    }

    sidecars.flush(notes, dirty, deleted);
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(sidecars.sidecarPath(gone)));

    // A locked note comes back unchanged, with nothing filled in from disk.
    EXPECT_EQ(sidecars.materializedRecord(locked), locked);
    EXPECT_EQ(sidecars.readRichText(locked), std::nullopt);
}

// Old bytes lie in both the sidecar and the notes file. Filling the record from either would bring
// back a body the user has emptied.
TEST_F(RichTextSidecarsTest, AClearedBodyIsNeverFilledFromDisk)
{
    NoteRecord cleared = noteWithText(QString());
    cleared.bodyWasExplicitlyCleared = true;
    ASSERT_TRUE(sidecars.write(cleared.id, "rtfd-stale"));
    writeBytes(paths.notes,
               "{\"notes\":[" +
                   noteJson(cleared.id,
                            ",\"richTextDataV2\":\"" + QByteArray("rtfd-stale").toBase64() + "\"") +
                   "]}");
    EXPECT_EQ(sidecars.materializedRecord(cleared), cleared);
    EXPECT_EQ(sidecars.readRichText(cleared), std::nullopt);
    // 0 bytes and no file: an empty output file could be taken for rich text.
    EXPECT_EQ(sidecars.writeRichTextFile(cleared, dir.filePath("out.bin")), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.bin")));

    // The flag is still set, but it counts only together with an empty text, so the sidecar is
    // read again.
    cleared.text = QStringLiteral("typed again");
    EXPECT_EQ(sidecars.readRichText(cleared), "rtfd-stale");
}

// The return value is the number of bytes written: 14 for the text in memory, 16 for the one from
// the backup, and 0 when there is nothing to write.
TEST_F(RichTextSidecarsTest, RichTextFileComesFromMemoryOrFromTheSidecar)
{
    NoteRecord record = noteWithText();
    record.richTextDataV2 = QByteArray("rtfd-in-memory");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("package")));
    EXPECT_EQ(sidecars.writeRichTextFile(record, dir.filePath("package/rich-text.bin")), 14);
    EXPECT_EQ(bytesOf(dir.filePath("package/rich-text.bin")), "rtfd-in-memory");

    // With the memory copy gone the disk is asked, and at first it has nothing for this note
    // either.
    record.richTextDataV2.reset();
    EXPECT_EQ(sidecars.writeRichTextFile(record, dir.filePath("none.bin")), 0);
    writeBytes(sidecars.backupPath(record.id), "rtfd-from-backup");
    EXPECT_EQ(sidecars.writeRichTextFile(record, dir.filePath("copy.bin")), 16);
    EXPECT_EQ(bytesOf(dir.filePath("copy.bin")), "rtfd-from-backup");

    // The backup is still there, so the 0 comes from the lock alone.
    record.isLocked = true;
    EXPECT_EQ(sidecars.writeRichTextFile(record, dir.filePath("locked.bin")), 0);
}

} // namespace
