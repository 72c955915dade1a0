/*
 * Tests how the table of search items is kept in a file: a line with a snapshot of the table, then
 * a line for each change, until the table is written whole again. The tests change the table
 * through DesktopSearchItems, then look at the file's lines, size, permissions or bytes and load
 * it into a second object, so a check need not rest on the writer's own memory. Some cases break,
 * remove or replace the file between writes, and others hold writes back and run them by hand.
 */
#include "platform/search/DesktopSearchItems.h"
#include "platform/search/DesktopSearchItemsFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The contents depend on n alone, so a test can rebuild an item to compare it. The 300 letters of
// text make a table of 100 items more than 30,000 bytes, against a few hundred for a single
// change.
DesktopSearchItem itemNumbered(int n)
{
    const QString number = QString::number(n);
    return {u"ID-"_qs + number, u"Note "_qs + number, u"about "_qs + number,
            QString(300, u'w') + number, double(n)};
}

// The range is half open: 0 to 3 gives ID-0, ID-1 and ID-2.
QList<DesktopSearchItem> itemsNumbered(int from, int to)
{
    QList<DesktopSearchItem> items;
    for (int n = from; n < to; ++n)
        items.append(itemNumbered(n));
    return items;
}

qint64 lineCount(const QString &path)
{
    QFile file(path);
    // Counts newlines, so a last line without one is left out. An unreadable file gives -1, which
    // no expected count can equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : -1;
}

class SearchItemsFileFixture : public ::testing::Test
{
protected:
    // The table as a fresh reader finds it in the file.
    DesktopSearchItems reread() const
    {
        DesktopSearchItems items(path);
        items.load();
        return items;
    }

    // Must stay declared before path, whose initializer uses it. Its destructor deletes the folder
    // with whatever the test wrote.
    QTemporaryDir dir;
    QString path = dir.filePath(u"search-items.json"_qs);
};

} // namespace

TEST_F(SearchItemsFileFixture, EachChangeAddsItsOwnLineAndReadsBackAsTheTable)
{
    DesktopSearchItems items(path);
    ASSERT_TRUE(items.upsert(itemsNumbered(0, 100)));
    const qint64 snapshot = QFileInfo(path).size();
    ASSERT_TRUE(items.upsert({itemNumbered(100)}));
    EXPECT_LT(QFileInfo(path).size() - snapshot, 1024) << "one item's change, not the table again";
    DesktopSearchItem edited = itemNumbered(5);
    edited.title = u"Edited"_qs;
    ASSERT_TRUE(items.upsert({edited}));
    ASSERT_TRUE(items.remove({u"ID-7"_qs, u"ID-missing"_qs}));
    // The snapshot, the added item, the edit and the removal make four lines. The unknown id
    // neither fails the removal nor adds a line of its own.
    EXPECT_EQ(lineCount(path), 4);

    const DesktopSearchItems back = reread();
    // The 100 items and ID-100, less ID-7.
    EXPECT_EQ(back.size(), 100);
    ASSERT_TRUE(back.item(u"ID-5"_qs));
    EXPECT_EQ(back.item(u"ID-5"_qs)->title, u"Edited"_qs);
    EXPECT_FALSE(back.item(u"ID-7"_qs));
    ASSERT_TRUE(back.item(u"ID-100"_qs));
    EXPECT_EQ(*back.item(u"ID-100"_qs), itemNumbered(100));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(SearchItemsFileFixture, ChangesThatOutgrowTheSnapshotAreFoldedIntoAFreshOne)
{
    DesktopSearchItems items(path);
    qint64 largest = 0;
    // Builds the table in 63 batches, the last one with 16 items.
    for (int start = 0; start < 2000; start += 32) {
        ASSERT_TRUE(items.upsert(itemsNumbered(start, std::min(start + 32, 2000))));
        // The size is taken after every write, because the final size alone would hide a peak just
        // before the table was folded.
        largest = std::max(largest, QFileInfo(path).size());
    }
    // Edits of single notes, together more than the whole table.
    for (int round = 0; round < 3000; ++round) {
        ASSERT_TRUE(items.upsert({itemNumbered(round % 50)}));
        largest = std::max(largest, QFileInfo(path).size());
    }
    EXPECT_LT(lineCount(path), 3000) << "folded into a fresh snapshot on the way";
    DesktopSearchItemsFile snapshot(dir.filePath(u"snapshot.json"_qs));
    DesktopSearchItemsFile::Table table;
    for (const DesktopSearchItem &item : itemsNumbered(0, 2000))
        table.insert(item.id, item);
    // Writing the same 2000 items whole into a file of their own gives the size by which the
    // bounds below are measured.
    ASSERT_TRUE(snapshot.writeSnapshot(table));
    const qint64 snapshotBytes = QFileInfo(snapshot.path()).size();
    // At most the snapshot, as many bytes of changes and the line that tipped them over.
    EXPECT_LE(largest, 2 * snapshotBytes + 32 * 1024);
    EXPECT_LT(largest, 3 * snapshotBytes) << "the file stays about as large as its table";
    EXPECT_EQ(reread().size(), 2000);
}

TEST_F(SearchItemsFileFixture, ALineCutShortIsSkippedAndTheNextWriteStartsTheFileAfresh)
{
    // Short, and longer than a read of a line at a time.
    const QList<QByteArray> tails{
        R"({"upsert":[{"id":"ID-9","tit)",
        R"({"upsert":[{"id":"ID-9","text":")" + QByteArray(200'000, 'x'),
    };
    for (const QByteArray &tail : tails) {
        // Without this the second tail would be tried on the file the first one left.
        QFile::remove(path);
        {
            DesktopSearchItems items(path);
            items.upsert(itemsNumbered(0, 3));
            items.upsert({itemNumbered(3)});
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // No newline follows the tail, just as a write that stopped halfway would leave it.
        file.write(tail);
        file.close();

        // A new object has to learn from the file itself that its end is broken, since it shares
        // no state with the one that wrote it.
        DesktopSearchItems items(path);
        items.load();
        EXPECT_EQ(items.size(), 4);
        EXPECT_FALSE(items.item(u"ID-9"_qs));
        // Appending here would join the change to the broken tail, and a reader would then skip
        // both.
        ASSERT_TRUE(items.upsert({itemNumbered(4)}));
        EXPECT_EQ(lineCount(path), 1) << "written whole, not after the broken line";
        EXPECT_EQ(reread().size(), 5);
    }
}

TEST_F(SearchItemsFileFixture, LinesAfterALongOneReadBackWhole)
{
    DesktopSearchItem large = itemNumbered(0);
    // Each é takes two bytes in UTF-8, so the text is far longer than one read and the reader has
    // to put the line together from pieces.
    large.text = QString(300'000, u'é');
    {
        DesktopSearchItems items(path);
        items.upsert({large, itemNumbered(1)});
        items.upsert({itemNumbered(2)});
        items.remove({u"ID-1"_qs});
    }
    // The large snapshot keeps the two small changes from being folded in, so all three lines
    // remain and the reader must find where the long one ends.
    ASSERT_EQ(lineCount(path), 3);
    const DesktopSearchItems back = reread();
    EXPECT_EQ(back.size(), 2);
    ASSERT_TRUE(back.item(u"ID-0"_qs));
    EXPECT_EQ(*back.item(u"ID-0"_qs), large);
    EXPECT_TRUE(back.item(u"ID-2"_qs));
}

TEST_F(SearchItemsFileFixture, AFileOfTheEarlierLayoutOrChangedBehindItsBackIsWrittenWhole)
{
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // The earlier layout is a single document without a newline at its end, so a change line
    // cannot simply be added after it.
    earlier.write(R"({"items":[{"id":"A","title":"Old","description":"","text":"old",)"
                  R"("modifiedAt":1}]})");
    earlier.close();
    DesktopSearchItems items(path);
    items.load();
    ASSERT_TRUE(items.item(u"A"_qs));
    ASSERT_TRUE(items.upsert({itemNumbered(1)}));
    EXPECT_EQ(lineCount(path), 1);
    EXPECT_EQ(reread().size(), 2);

    // The object still has its table in memory while the file is gone. A change line alone would
    // leave ID-2 without A and ID-1.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(items.upsert({itemNumbered(2)}));
    EXPECT_EQ(reread().size(), 3) << "the whole table, not the change alone";
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    ASSERT_TRUE(items.clear());
    EXPECT_EQ(reread().size(), 0);
}

TEST_F(SearchItemsFileFixture, WhatChangesNothingIsNotWrittenUnlessAWriteFailedBefore)
{
    DesktopSearchItems items(path);
    ASSERT_TRUE(items.upsert(itemsNumbered(0, 3)));
    const qint64 written = QFileInfo(path).size();
    // Both calls succeed without writing: ID-1 already has these contents, and the other id is not
    // in the table.
    ASSERT_TRUE(items.upsert({itemNumbered(1)}));
    ASSERT_TRUE(items.remove({u"ID-missing"_qs}));
    EXPECT_EQ(QFileInfo(path).size(), written);

    // Where a file stands in the way of its folder, nothing can be written.
    const QString blocked = dir.filePath(u"blocker/search-items.json"_qs);
    QFile blocker(dir.filePath(u"blocker"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DesktopSearchItems failing(blocked);
    EXPECT_FALSE(failing.upsert(itemsNumbered(0, 2)));
    ASSERT_TRUE(blocker.remove());
    // The items equal those of the failed call, so a comparison with the table alone could skip
    // the write, report success and leave no file.
    EXPECT_TRUE(failing.upsert(itemsNumbered(0, 2))) << "the same items, written this time";
    DesktopSearchItems back(blocked);
    back.load();
    EXPECT_EQ(back.size(), 2);
}

// A launch leaves the file unread until the search or the indexer first needs the table: what
// they find then is the file's, and a change made first keeps the other items.
TEST_F(SearchItemsFileFixture, TheFileIsReadWhenTheTableIsFirstUsed)
{
    // The temporary ends with this statement, so the objects below have only the file to learn
    // from.
    DesktopSearchItems(path).upsert(itemsNumbered(0, 3));

    // Nothing calls load on this object. It is const, so the const methods have to bring the
    // file's items in themselves.
    const DesktopSearchItems searched(path);
    EXPECT_EQ(searched.match({u"note"_qs, u"1"_qs}), QStringList{u"ID-1"_qs});
    ASSERT_NE(searched.item(u"ID-2"_qs), nullptr);
    EXPECT_EQ(searched.size(), 3);

    DesktopSearchItems changedFirst(path);
    // Starting from an empty table here would end with one item in the file instead of four.
    ASSERT_TRUE(changedFirst.upsert({itemNumbered(7)}));
    EXPECT_EQ(reread().size(), 4) << "the file's items kept beside the new one";
    DesktopSearchItems removedFirst(path);
    ASSERT_TRUE(removedFirst.remove({u"ID-0"_qs}));
    EXPECT_EQ(reread().size(), 3);
    EXPECT_EQ(reread().item(u"ID-0"_qs), nullptr);
}

// The indexer leaves the file's writes to a queue: the table answers at once, the writes follow
// in order, and a quit abandons what is left without leaving part of a write behind.
TEST_F(SearchItemsFileFixture, WritesLeftForLaterKeepTheirOrderAndAnAbandonedOneLeavesTheFile)
{
    DesktopSearchItems items(path);
    ASSERT_TRUE(items.upsert(itemsNumbered(0, 3)));
    // The table changes before upsertLater returns; the returned function does only the writing,
    // once it is called.
    const DesktopSearchItems::FileWrite added = items.upsertLater({itemNumbered(3)});
    const DesktopSearchItems::FileWrite removed = items.removeLater({u"ID-0"_qs});
    // Three items, one added and one removed make three again, which is why the ids are checked as
    // well as the size.
    EXPECT_EQ(items.size(), 3);
    EXPECT_TRUE(items.item(u"ID-3"_qs));
    EXPECT_EQ(reread().size(), 3) << "nothing written yet";
    EXPECT_TRUE(reread().item(u"ID-0"_qs));
    ASSERT_TRUE(added());
    ASSERT_TRUE(removed());
    const DesktopSearchItems back = reread();
    EXPECT_EQ(back.size(), 3);
    EXPECT_FALSE(back.item(u"ID-0"_qs));
    EXPECT_TRUE(back.item(u"ID-3"_qs));

    // Bytes are kept rather than items, so that even a broken line, which a reader would skip,
    // shows up as a difference.
    const QByteArray before = [this] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    DesktopSearchItem large = itemNumbered(4);
    large.text = QString(3'000'000, u'x');
    const DesktopSearchItems::FileWrite appended = items.upsertLater({large});
    const DesktopSearchItems::FileWrite removedLast = items.removeLater({u"ID-1"_qs});
    // Neither write has started yet, so the addition must report failure and leave the file
    // untouched.
    items.abandonWrites();
    EXPECT_FALSE(appended());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the file as the last finished write left it";
    // The folder holds nothing else, so no temporary file is left over either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"search-items.json"_qs});

    // What takes words out is written even so.
    EXPECT_TRUE(removedLast());
    const DesktopSearchItems afterQuit = reread();
    EXPECT_FALSE(afterQuit.item(u"ID-1"_qs));
    // The abandoned item was already in the table in memory, and the removal written after it must
    // not carry it into the file.
    EXPECT_FALSE(afterQuit.item(u"ID-4"_qs));
    EXPECT_TRUE(afterQuit.item(u"ID-2"_qs));
    // The second pair of parentheses runs the write at once. A clear takes words out as well, so
    // it still goes through after the writes were abandoned.
    EXPECT_TRUE(items.clearLater()());
    EXPECT_EQ(reread().size(), 0);
}

// Texts are written a slice at a time: what JSON escapes, and a character of two units where a
// slice ends, read back as they were, in a change line and in a snapshot alike.
TEST_F(SearchItemsFileFixture, EscapedTextsAndCharactersAcrossSlicesReadBackWhole)
{
    const QString awkward = u"quote \" backslash \\ tab \t line\n bell \u0007 é 中 😀"_qs;
    // After 1,048,575 letters, the first UTF-16 unit of the emoji is the last of a 1024 * 1024
    // slice and the second begins the next. Converting each slice by itself would break the
    // character.
    const QString acrossSlices = QString(1024 * 1024 - 1, u'a') + u"😀"_qs + awkward;
    const QList<DesktopSearchItem> written{
        {u"ID-A"_qs, u"Title \"quoted\""_qs, u"é"_qs, awkward, 1.5},
        {u"ID-B"_qs, u"Long"_qs, u""_qs, acrossSlices, 2},
    };
    DesktopSearchItems items(path);
    ASSERT_TRUE(items.upsert(written)); // the first snapshot
    DesktopSearchItem edited = written[1];
    edited.modifiedAt = 3;
    ASSERT_TRUE(items.upsert({edited})); // a change line, smaller than the snapshot
    EXPECT_EQ(lineCount(path), 2);
    const DesktopSearchItems back = reread();
    ASSERT_TRUE(back.item(u"ID-A"_qs));
    EXPECT_EQ(*back.item(u"ID-A"_qs), written[0]);
    ASSERT_TRUE(back.item(u"ID-B"_qs));
    EXPECT_EQ(*back.item(u"ID-B"_qs), edited);
}

// The file is read without a parsed document of each line's texts: what Qt's JSON parser makes
// of a line, every item's text included, is what the reading holds, and a line it refuses is
// one the reading skips.
TEST_F(SearchItemsFileFixture, EachLineReadsAsJsonWouldParseIt)
{
    // Stops just before the value of the text, so the lines below supply that value, or a broken
    // one, and the closing brace.
    const QByteArray item = R"({"id":"A","title":"T","description":"D","modifiedAt":1,"text":)";
    const QList<QByteArray> lines{
        item + R"("plain"})",
        item + R"("\" \\ \/ \b \f \n \r \t \u00e9 \ud83d\ude00 \u4E2D é"})",
        R"({"text" : "first", "id":"A","title":"text","description":"\"text\":"})",
        item + R"(5})",
        item + R"(["not", "a string"]})",
        R"({"id":"A","title":"T"})",
        item + "\"unknown \\x escape, raw \x01\t controls\"}",
        item + R"("cut \u12"})",
        item + R"("\ud83d alone"})",
        item + "\"invalid \xff UTF-8\"}",
        item + "\"parted \xc3\\n\xa9 by an escape\"}",
        item + R"("cut short)",
        item + "\"\xEF\xBB\xBFleading and \\n\xEF\xBB\xBF"
               "escaped byte order marks\"}",
        item + "\"a backslash before \\\xc3\xa9\"}",
        // Longer than a read of a line at a time.
        item + '"' + QByteArray(200'000, 'x') + R"(\n é"})",
    };
    for (const QByteArray &line : lines) {
        QFile file(path);
        // Opening for writing alone truncates, so each round's line replaces the one before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"items":[)" + line + "]}\n");
        file.close();
        const QJsonObject parsed = QJsonDocument::fromJson(R"({"items":[)" + line + "]}").object();
        const DesktopSearchItems back = reread();
        // An accepted line has at least the items key, so an empty object means that Qt refused
        // the line.
        if (parsed.isEmpty()) {
            EXPECT_EQ(back.size(), 0) << line.left(200).constData();
            continue;
        }
        const QJsonObject object = parsed.value(u"items").toArray().first().toObject();
        // A missing value or one of another type becomes an empty string or 0 here. A text of 5 or
        // an array therefore has to read back as empty text, with the item kept.
        const DesktopSearchItem expected{
            object.value(u"id").toString(), object.value(u"title").toString(),
            object.value(u"description").toString(), object.value(u"text").toString(),
            object.value(u"modifiedAt").toDouble()};
        ASSERT_TRUE(back.item(u"A"_qs)) << line.left(200).constData();
        EXPECT_EQ(*back.item(u"A"_qs), expected) << line.left(200).constData();
    }
}
