/*
 * Checks how LibraryViewState::orderDeletedEntries sorts the Recently Deleted list for each sort
 * key. Tests describe entries as short rows, the helpers turn these into DeletedNoteEntry values
 * and sort them, and the resulting titles are compared. The input order matters, since entries
 * that tie are expected to keep it. Titles are collated by locale, so the fixture fixes the
 * default locale while a test runs.
 */
#include "library/view/LibraryViewState.h"
#include "store/deleted/DeletedNoteEntry.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace {

// The defaults let a row name only the fields its sort key reads. Designated initializers must
// follow the order of declaration, so moving a field here can break the rows below.
struct DeletedOrderRow
{
    QString title;
    double deletedAt = 0;
    double modifiedAt = 0;
    QString headerHex = u"E8DC7A"_qs;
    qint64 bytes = 0;
};

// Entries named by their titles, in the order given.
QList<DeletedNoteEntry> deletedOrderEntries(const QList<DeletedOrderRow> &rows)
{
    QList<DeletedNoteEntry> entries;
    for (const DeletedOrderRow &row : rows) {
        DeletedNoteEntry entry;
        // The ids are random, so they cannot serve in expectations. Titles identify the entries
        // instead.
        entry.id = QUuid::createUuid();
        entry.displayTitle = row.title;
        entry.deletedAt = Date(row.deletedAt);
        // The expiry is derived from the deletion time, so the two keep a fixed distance in every
        // row.
        entry.expiresAt = Date(row.deletedAt + DeletedNoteEntry::retentionSeconds);
        entry.modifiedAt = Date(row.modifiedAt);
        entry.headerHex = row.headerHex;
        entry.storageBytes = row.bytes;
        entries.append(entry);
    }
    return entries;
}

// Builds, sorts and reduces the entries to titles in one step, so a failure prints readable names.
QStringList deletedOrderTitles(const QList<DeletedOrderRow> &rows, LibrarySortKey key)
{
    QStringList titles;
    for (const DeletedNoteEntry &entry :
         LibraryViewState::orderDeletedEntries(deletedOrderEntries(rows), key))
        titles.append(entry.displayTitle);
    return titles;
}

} // namespace

class LibraryViewStateDeletedOrder : public testing::Test
{
protected:
    // Sets the locale for the whole process, which is why TearDown has to put the old one back for
    // the tests that follow.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale takes the current default. The fixture is constructed before
    // SetUp runs, so this holds the locale from before the change.
    QLocale m_previous;
};

// With no entries or one there is nothing to compare, whatever the key. The single entry is
// compared whole, so a changed field would fail too.
TEST_F(LibraryViewStateDeletedOrder, ShortListsComeBackUnchanged)
{
    EXPECT_TRUE(LibraryViewState::orderDeletedEntries({}, LibrarySortKey::title).isEmpty());
    const QList<DeletedNoteEntry> one = deletedOrderEntries({{.title = u"Solo"_qs}});
    for (const LibrarySortKey key : LibrarySortKeys::allCases())
        EXPECT_EQ(LibraryViewState::orderDeletedEntries(one, key), one);
}

TEST_F(LibraryViewStateDeletedOrder, TitlesCollateIgnoringCaseAndDigitsCompareOneByOne)
{
    // "Note 10" comes before "Note 9" because the digit 1 is compared with 9, not ten with nine. É
    // sorts beside E, ahead of N, and the two spellings of apple stay in input order.
    const QList<DeletedOrderRow> rows = {{.title = u"Note 9"_qs},
                                         {.title = u"apple"_qs},
                                         {.title = u"Note 10"_qs},
                                         {.title = u"Apple"_qs},
                                         {.title = u"Éclair"_qs}};
    EXPECT_EQ(deletedOrderTitles(rows, LibrarySortKey::title),
              (QStringList{u"apple"_qs, u"Apple"_qs, u"Éclair"_qs, u"Note 10"_qs, u"Note 9"_qs}));
}

TEST_F(LibraryViewStateDeletedOrder, DatesPutTheNewestFirstAndTiesKeepTheirOrder)
{
    const QList<DeletedOrderRow> rows = {{.title = u"A"_qs, .deletedAt = 10, .modifiedAt = 3},
                                         {.title = u"B"_qs, .deletedAt = 30, .modifiedAt = 1},
                                         {.title = u"C"_qs, .deletedAt = 10, .modifiedAt = 2},
                                         {.title = u"D"_qs, .deletedAt = 20, .modifiedAt = 4}};
    // A and C were both deleted at 10 and keep their input order behind B (30) and D (20). The
    // folder and manual keys give the same order as recent.
    const QStringList byDeletion{u"B"_qs, u"D"_qs, u"A"_qs, u"C"_qs};
    EXPECT_EQ(deletedOrderTitles(rows, LibrarySortKey::recent), byDeletion);
    EXPECT_EQ(deletedOrderTitles(rows, LibrarySortKey::folder), byDeletion);
    EXPECT_EQ(deletedOrderTitles(rows, LibrarySortKey::manual), byDeletion);
    EXPECT_EQ(deletedOrderTitles(rows, LibrarySortKey::modified),
              (QStringList{u"D"_qs, u"A"_qs, u"C"_qs, u"B"_qs}));
}

TEST_F(LibraryViewStateDeletedOrder, ColoursCompareByCodePointThenTitle)
{
    // Letter case counts for colours: '9' is 0x39, 'E' is 0x45 and 'e' is 0x65, so Kite leads and
    // the lower-case codes come last. Within one code the title decides, ignoring case, so alpha
    // precedes Zed.
    const QList<DeletedOrderRow> rows = {{.title = u"b"_qs, .headerHex = u"e8dc7a"_qs},
                                         {.title = u"Zed"_qs, .headerHex = u"E8DC7A"_qs},
                                         {.title = u"Kite"_qs, .headerHex = u"9FC6E8"_qs},
                                         {.title = u"alpha"_qs, .headerHex = u"E8DC7A"_qs},
                                         {.title = u"a"_qs, .headerHex = u"e8dc7a"_qs}};
    EXPECT_EQ(deletedOrderTitles(rows, LibrarySortKey::color),
              (QStringList{u"Kite"_qs, u"alpha"_qs, u"Zed"_qs, u"a"_qs, u"b"_qs}));
}

TEST_F(LibraryViewStateDeletedOrder, SizesPutTheLargestFirstThenTheNewestDeletion)
{
    // New and Old tie at 500 bytes, so the deletion at 40 goes before the one at 10. Empty has the
    // latest deletion, 60, but still comes last because size is compared first.
    const QList<DeletedOrderRow> rows = {{.title = u"Small"_qs, .deletedAt = 50, .bytes = 10},
                                         {.title = u"Old"_qs, .deletedAt = 10, .bytes = 500},
                                         {.title = u"New"_qs, .deletedAt = 40, .bytes = 500},
                                         {.title = u"Empty"_qs, .deletedAt = 60, .bytes = 0}};
    EXPECT_EQ(deletedOrderTitles(rows, LibrarySortKey::size),
              (QStringList{u"New"_qs, u"Old"_qs, u"Small"_qs, u"Empty"_qs}));
}
