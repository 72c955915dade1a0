/*
 * Checks how the notes file is saved, using real files in a temporary folder. The writer asks a
 * callback for the bytes, copies the current file to the recovery path and then replaces it; if
 * that attempt fails, it tries once more. The outcome tells whether the file was saved and, if
 * not, the error.
 */
#include "TestSupport.h"
#include "store/files/NotesFileWriter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class NotesFileWriterTest : public ::testing::Test
{
protected:
    PrimarySaveOutcome save(const QByteArray &bytes, bool skipRecoveryCopy = false)
    {
        // The bytes are handed over as a callback because the writer may ask for them again on its
        // retry.
        return writer.save([bytes] { return StoreResult<QByteArray>(bytes); }, location,
                           skipRecoveryCopy);
    }
    QTemporaryDir dir;
    NotesFileLocation location{dir.filePath("notes.json"), dir.filePath("notes.recovery.json")};
    DiskNotesFileWriter writer;
};

TEST_F(NotesFileWriterTest, TheRecoveryCopyHoldsTheFileAsItWasBeforeTheLastWrite)
{
    ASSERT_TRUE(save("first").didSave);
    // On the first save there is no earlier file, so there is nothing to copy.
    EXPECT_FALSE(QFile::exists(location.recoveryPath));
    ASSERT_TRUE(save("second").didSave);
    EXPECT_EQ(bytesOf(location.notesPath), "second");
    EXPECT_EQ(bytesOf(location.recoveryPath), "first");

    ASSERT_TRUE(save("third", /*skipRecoveryCopy=*/true).didSave);
    EXPECT_EQ(bytesOf(location.notesPath), "third");
    // Skipping the copy leaves the older one untouched, so it is now two saves behind.
    EXPECT_EQ(bytesOf(location.recoveryPath), "first");
}

TEST_F(NotesFileWriterTest, AFailedRecoveryCopyStillWritesTheFileThroughTheRetry)
{
    ASSERT_TRUE(save("first").didSave);
    // A folder where the recovery copy belongs cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(location.recoveryPath + "/blocker"));
    const PrimarySaveOutcome outcome = save("second");
    EXPECT_TRUE(outcome.didSave);
    // The first attempt's error is dropped once the retry has saved the file.
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_EQ(bytesOf(location.notesPath), "second");
}

TEST_F(NotesFileWriterTest, TwoFailuresReportTheRetrysError)
{
    int attempts = 0;
    const PrimarySaveOutcome outcome = writer.save(
        [&] {
            // The count goes into the error's detail, so "2" below can only come from the second
            // attempt.
            ++attempts;
            return StoreResult<QByteArray>(std::unexpected(
                StoreError{StoreError::Code::EncodeFailed, QString::number(attempts)}));
        },
        location, false);
    EXPECT_FALSE(outcome.didSave);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->detail, "2");
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(QFile::exists(location.notesPath));
}

} // namespace
