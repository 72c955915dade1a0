/*
 * Exercises the storage of a note's rich text as one sidecar file per note, together with the
 * places searched when that file is gone. Most tests go through a RichTextSidecars built on an
 * empty temporary folder. They plant files by hand where a state is wanted that write() would not
 * produce, such as a backup without a sidecar. The last test needs no disk, because the search in
 * a notes file works on bytes passed to it.
 */
#include "store/RichTextSidecars.h"

#include "model/Identifier.h"
#include "store/StorePaths.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates the parent folders first, as opening a file for writing does not. The ASSERT returns
// only from this helper: after a failed open the calling test is marked as failed but goes on
// running.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing file and an empty one both give an empty array, so tests that need to tell them apart
// check existence separately.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The members are pasted in right after the id, so they must be empty or begin with a comma.
QByteArray noteJson(const QUuid &id, const QByteArray &members)
{
    return "{\"id\":\"" + Identifier::text(id).toLatin1() + "\"" + members + "}";
}

// Members are built in the order they are declared: the folder gives the paths, and the paths give
// the sidecars. Reordering them would pass on an object that is not built yet.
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

TEST_F(RichTextSidecarsTest, HoldsBytesOnlyForTheSameSizeAndContent)
{
    ASSERT_TRUE(sidecars.write(id, "rtfd-abc"));
    EXPECT_TRUE(sidecars.holdsBytes("rtfd-abc", id));
    // Same length with only the last byte changed, so comparing sizes alone would not be enough.
    // The next line adds a byte to a matching start, and the last one asks about a note that has
    // no file.
    EXPECT_FALSE(sidecars.holdsBytes("rtfd-abd", id));
    EXPECT_FALSE(sidecars.holdsBytes("rtfd-abcd", id));
    EXPECT_FALSE(sidecars.holdsBytes("rtfd-abc", Identifier::make()));
}

TEST_F(RichTextSidecarsTest, RemovingTakesSidecarAndBackupAndFailsOnlyWhenTheSidecarStays)
{
    // Two writes are needed, since only the second one creates a backup for remove() to take away.
    ASSERT_TRUE(sidecars.write(id, "one"));
    ASSERT_TRUE(sidecars.write(id, "two"));
    EXPECT_TRUE(sidecars.remove(id));
    EXPECT_FALSE(QFileInfo::exists(sidecars.sidecarPath(id)));
    EXPECT_FALSE(QFileInfo::exists(sidecars.backupPath(id)));
    EXPECT_TRUE(sidecars.remove(id)) << "nothing to remove is no failure";

    // A non-empty folder in the sidecar's place cannot be removed as a file.
    writeBytes(sidecars.sidecarPath(id) + "/inside", "x");
    EXPECT_FALSE(sidecars.remove(id));
}

TEST_F(RichTextSidecarsTest, LoadingFallsBackToBackupThenNotesFileThenRecoveryCopy)
{
    // The sources are added from the weakest to the strongest and none is removed in between. Each
    // new expectation therefore shows that the added source wins over those already there, not
    // merely that it can be read.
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
    EXPECT_EQ(sidecars.readSidecarOrBackup(id), "from-backup");

    writeBytes(sidecars.sidecarPath(id), "from-sidecar");
    EXPECT_EQ(sidecars.loadWithFallbacks(id), "from-sidecar");
}

TEST_F(RichTextSidecarsTest, NotesFileProbeFindsOnlyAnUnlockedNotesRichText)
{
    const QUuid other = Identifier::make();
    const QByteArray v2 = QByteArray("rtfd-v2").toBase64();
    const QByteArray v1 = QByteArray("{\\rtf1}").toBase64();
    // In the case of the repeated id, the other note is passed over, then the first match supplies
    // its V1 text. The later match holds V2, yet it is not reached: V2 is preferred within one
    // note, not across several. A locked note yields nothing even though its data is present.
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
