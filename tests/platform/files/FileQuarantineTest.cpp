/*
 * Checks that a damaged file is renamed beside its old place without overwriting one set aside
 * earlier, and that a free name is still found when the numbered ones run out.
 */
#include "TestSupport.h"
#include "platform/files/FileQuarantine.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileQuarantineTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileQuarantineTest, MovesTheFileAsideUnderAFreeName)
{
    // A missing file yields no path and uses up no name: the next call still gets the one without
    // a number.
    EXPECT_EQ(FileQuarantine::moveAside(path("notes.json"), 1700000000), std::nullopt);

    writeBytes(path("notes.json"), "damaged 1");
    EXPECT_EQ(FileQuarantine::moveAside(path("notes.json"), 1700000000),
              path("notes.json.corrupt-1700000000"));
    // The same timestamp again, so the plain name is taken and numbering starts at 2.
    writeBytes(path("notes.json"), "damaged 2");
    EXPECT_EQ(FileQuarantine::moveAside(path("notes.json"), 1700000000),
              path("notes.json.corrupt-1700000000-2"));
    EXPECT_FALSE(QFileInfo::exists(path("notes.json")));
    EXPECT_EQ(bytesOf(path("notes.json.corrupt-1700000000")), "damaged 1");
    EXPECT_EQ(bytesOf(path("notes.json.corrupt-1700000000-2")), "damaged 2");
}

TEST_F(FileQuarantineTest, NameFallsBackToAUuidWhenEveryNumberIsTaken)
{
    const QString candidate = path("notes.json.corrupt-5");
    writeBytes(candidate, "x");
    // With the bare candidate this takes 1000 names, up to the suffix -1000.
    for (int n = 2; n <= 1000; ++n)
        writeBytes(candidate + u'-' + QString::number(n), "x");
    const QString chosen = FileQuarantine::uniquePath(candidate);
    ASSERT_TRUE(chosen.startsWith(candidate + u'-'));
    // One hyphen plus the 36 characters of a UUID written without braces.
    EXPECT_EQ(chosen.size(), candidate.size() + 1 + 36);
}
