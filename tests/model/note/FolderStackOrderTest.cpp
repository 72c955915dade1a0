/*
 * Builds notes from single letters, has them ordered, and turns the result back into a string of
 * letters, so an expected order reads as a short word such as "BDAEC". The first two tests cover
 * the order of a folder's notes, by hand or by modification date, and what ties and unusable dates
 * do to it. The last one pins the texts that sort keys and folder filters are read from or stored
 * under.
 */
#include "model/note/FolderFilter.h"
#include "model/note/FolderNoteOrders.h"
#include "model/note/FolderStackOrder.h"
#include "model/library/LibrarySortKey.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Notes "A" to "E" by letter; the id's last byte is the letter.
QUuid stackOrderNoteID(char letter)
{
    // The letter is written as two hexadecimal digits, which complete the twelve of the last
    // group: 'A' is 65, so its id ends in 41. The parsed optional is dereferenced unchecked, which
    // holds while the letter fits in those two digits.
    return *Identifier::parse(QStringLiteral("00000000-0000-0000-0000-0000000000%1")
                                  .arg(int(letter), 2, 16, QChar(u'0')));
}

NoteRecord stackOrderNote(char letter, double modifiedAt)
{
    NoteRecord note;
    note.id = stackOrderNoteID(letter);
    note.modifiedAt = Date(modifiedAt);
    return note;
}

QString stackOrderLetters(const QList<QUuid> &ids)
{
    QString letters;
    // The RFC 4122 form is sixteen bytes in the order of the text, so its last byte gives back the
    // letter that stackOrderNoteID put there.
    for (const QUuid &id : ids)
        letters.append(QChar(id.toRfc4122().back()));
    return letters;
}

QList<QUuid> stackOrderIDs(const QString &letters)
{
    QList<QUuid> ids;
    for (const QChar letter : letters)
        ids.append(stackOrderNoteID(char(letter.unicode())));
    return ids;
}

} // namespace

TEST(FolderStackOrderTest, OrdersAsTheLibraryDoes)
{
    // In the store's order; E modified last, then C, then the others.
    const QList<NoteRecord> folder{stackOrderNote('A', 100), stackOrderNote('B', 200),
                                   stackOrderNote('C', 400), stackOrderNote('D', 300),
                                   stackOrderNote('E', 500)};
    // The name is printed with a failure. The manual order may name letters that no note in the
    // folder has, such as X.
    struct Case
    {
        const char *name;
        bool sortedByHand;
        QString manualOrder;
        QString expected;
    };
    // In the first case B, D and A come from the manual order, then E (500) goes before C (400) by
    // date. In "XBYD" the letters X and Y match no note, so B and D lead and E, C and A (100)
    // follow. With no manual order in force the dates alone give E, C, D, B, A.
    const Case cases[] = {
        {"manual order first, the rest newest first", true, QStringLiteral("BDA"),
         QStringLiteral("BDAEC")},
        {"manual order listing E keeps it there", true, QStringLiteral("BDAE"),
         QStringLiteral("BDAEC")},
        {"a repeated id keeps its first place", true, QStringLiteral("BDBA"),
         QStringLiteral("BDAEC")},
        {"ids of other notes play no part", true, QStringLiteral("XBYD"), QStringLiteral("BDECA")},
        {"manual sort without an order", true, QString(), QStringLiteral("ECDBA")},
        {"another sort ignores the manual order", false, QStringLiteral("BDA"),
         QStringLiteral("ECDBA")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stackOrderLetters(FolderStackOrder::ordered(folder, c.sortedByHand,
                                                              stackOrderIDs(c.manualOrder))),
                  c.expected)
            << c.name;
}

TEST(FolderStackOrderTest, EqualOrDamagedDatesKeepTheStoreOrder)
{
    // NaN compares false with every number, so a plain "newer than" test would treat it as equal
    // to all dates and give a sort inconsistent answers. The expected order puts D (200) first,
    // then A and C (both 100) in store order, then the damaged B and E, also in store order.
    const double damaged = std::numeric_limits<double>::quiet_NaN();
    const QList<NoteRecord> folder{stackOrderNote('A', 100), stackOrderNote('B', damaged),
                                   stackOrderNote('C', 100), stackOrderNote('D', 200),
                                   stackOrderNote('E', damaged)};
    EXPECT_EQ(stackOrderLetters(FolderStackOrder::ordered(folder, false, {})),
              QStringLiteral("DACBE"));
}

TEST(FolderStackOrderTest, LibrarySortKeysAndListKeys)
{
    EXPECT_EQ(LibrarySortKeys::fromRaw(u"manual"), LibrarySortKey::manual);
    EXPECT_EQ(LibrarySortKeys::fromRaw(u"title"), LibrarySortKey::title);
    // Matching is case-sensitive, and an unknown or empty text gives no key instead of a default.
    EXPECT_EQ(LibrarySortKeys::fromRaw(u"Manual"), std::nullopt);
    EXPECT_EQ(LibrarySortKeys::fromRaw(u""), std::nullopt);

    // 'F' is 70, or 46 in hexadecimal, hence the end of the folder's key below.
    const QUuid folderID = stackOrderNoteID('F');
    EXPECT_EQ(FolderNoteOrders::keyFor(FolderFilter::all()), QStringLiteral("__all__"));
    EXPECT_EQ(FolderNoteOrders::keyFor(FolderFilter::unfiled()), QStringLiteral("__unfiled__"));
    EXPECT_EQ(FolderNoteOrders::keyFor(FolderFilter::folder(folderID)),
              QStringLiteral("00000000-0000-0000-0000-000000000046"));
}
