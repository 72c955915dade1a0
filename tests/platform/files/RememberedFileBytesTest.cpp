#include "platform/files/RememberedFileBytes.h"

#include <QtCore/QString>
#include <expected>
#include <gtest/gtest.h>

// The bytes the file holds are not written again; after a failed write, or once forgotten, the
// same bytes are written, since the file may hold anything by then.
TEST(RememberedFileBytes, WritesOnlyWhatTheFileDoesNotHoldAlready)
{
    QList<QByteArray> writes;
    bool failing = false;
    const auto write = [&](const QByteArray &bytes) -> std::expected<void, QString> {
        writes.append(bytes);
        if (failing)
            return std::unexpected(QStringLiteral("disk full"));
        return {};
    };

    RememberedFileBytes file;
    file.remember("read");
    EXPECT_TRUE(file.save("read", write));
    EXPECT_TRUE(writes.isEmpty());

    EXPECT_TRUE(file.save("first", write));
    EXPECT_TRUE(file.save("first", write));
    EXPECT_EQ(writes, (QList<QByteArray>{"first"}));

    failing = true;
    EXPECT_EQ(file.save("second", write), std::unexpected(QStringLiteral("disk full")));
    EXPECT_FALSE(file.save("first", write));
    failing = false;
    EXPECT_TRUE(file.save("first", write));
    EXPECT_EQ(writes, (QList<QByteArray>{"first", "second", "first", "first"}));

    file.forget();
    EXPECT_TRUE(file.save("first", write));
    EXPECT_EQ(writes.size(), 5);

    // Empty bytes are remembered as well: for a file that stands for no work, no file at all.
    file.remember(QByteArray());
    EXPECT_TRUE(file.save(QByteArray(), write));
    EXPECT_EQ(writes.size(), 5);
}
