/*
 * Tests the library's search filter and its two forms of sorting, one by a fixed key and one by a
 * list of column comparators. Rows written as small structs become library items, pass through the
 * filter or the sort, and come back as a list of titles to compare. Since the order of the rows is
 * the incoming order, ties show whether the sort is stable. The fixture sets the default locale to
 * US English for the length of a test, so results that follow the locale do not vary with the
 * machine.
 */
#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemSorting.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Items named by their titles, identified by their place in the fixture.
struct SortedItem
{
    QString title;
    QString colorName = {};
    QString folderNames = {};
    double modified = 0;
    double contentEdited = 0;
    qint64 bytes = 0;
    QString searchBlob = {};
};

// The place fills the first field of the UUID and the rest is zero, so a test can name a row's
// identifier, such as `sortingID(2)` for the second row, without looking it up in the items.
QUuid sortingID(int place)
{
    return QUuid(uint(place), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

QList<LibraryItem> sortingItems(const QList<SortedItem> &rows)
{
    QList<LibraryItem> items;
    for (const SortedItem &row : rows) {
        LibraryItem item;
        // Taken before the append, so the size is still the number of earlier rows: the first row
        // gets 1, the second 2. The manual order test relies on this numbering.
        item.id = sortingID(int(items.size()) + 1);
        item.title = row.title;
        item.colorName = row.colorName;
        item.folderNames = row.folderNames;
        item.modified = Date(row.modified);
        item.contentEdited = Date(row.contentEdited);
        item.totalStorageBytes = row.bytes;
        item.searchBlob = row.searchBlob;
        items.append(item);
    }
    return items;
}

QStringList sortingTitles(const QList<LibraryItem> &items)
{
    QStringList titles;
    for (const LibraryItem &item : items)
        titles.append(item.title);
    return titles;
}

class LibraryItemSortingTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_previous); }

    // Leaving out `manualOrder` passes an empty list, which the manual key must also cope with.
    static QStringList sorted(const QList<SortedItem> &rows, LibrarySortKey key,
                              const QList<QUuid> &manualOrder = {})
    {
        return sortingTitles(sortLibraryItems(sortingItems(rows), key, manualOrder));
    }
    static QStringList sorted(const QList<SortedItem> &rows, const LibraryItemSortOrder &order)
    {
        return sortingTitles(sortLibraryItems(sortingItems(rows), order));
    }

private:
    // A default-constructed QLocale copies the current default, and the member is built before
    // SetUp runs, so it holds the locale to put back in TearDown.
    QLocale m_previous;
};

TEST_F(LibraryItemSortingTest, SearchNeedsEveryFoldedTokenSomewhereInTheBlob)
{
    // The blobs are written already folded, in lower case and without accents, while the queries
    // below are raw; the filter has to fold the query itself.
    const QList<LibraryItem> items = sortingItems({
        {.title = u"near"_s, .searchBlob = u"the bar near the cafe"_s},
        {.title = u"only"_s, .searchBlob = u"cafe only"_s},
        {.title = u"summer"_s, .searchBlob = u"ete en famille"_s},
    });
    // The first query folds to the tokens "cafe" and "bar". The blob of "near" has both, though in
    // the other order, while "only" lacks "bar" and drops out. Queries of nothing but punctuation
    // or spaces leave no token to miss, so they let the whole list through in its incoming order.
    const struct
    {
        QString query;
        QStringList titles;
    } cases[] = {
        {u"  Café-Bar "_s, {u"near"_s}},
        {u"bar cafe"_s, {u"near"_s}},
        {u"ÉTÉ"_s, {u"summer"_s}},
        {u"af"_s, {u"near"_s, u"only"_s}}, // inside a word
        {u"--"_s, {u"near"_s, u"only"_s, u"summer"_s}},
        {u"   "_s, {u"near"_s, u"only"_s, u"summer"_s}},
        {u"tea"_s, {}},
    };
    for (const auto &test : cases)
        EXPECT_EQ(sortingTitles(filterLibraryItems(items, test.query)), test.titles)
            << test.query.toStdString();
}

TEST_F(LibraryItemSortingTest, TitlesReadDigitRunsAsNumbersAndIgnoreCase)
{
    // 2 comes before 10 as a number, where a comparison by character would put "10" first. "note
    // 2" and "Note 2" compare equal, so the one that came in first stays first.
    EXPECT_EQ(sorted({{.title = u"Note 10"_s},
                      {.title = u"note 2"_s},
                      {.title = u"Apple"_s},
                      {.title = u"Note 2"_s}},
                     LibrarySortKey::title),
              (QStringList{u"Apple"_s, u"note 2"_s, u"Note 2"_s, u"Note 10"_s}))
        << "equal under the collation: incoming order";
}

TEST_F(LibraryItemSortingTest, DatesSortLaterFirst)
{
    // The two dates run in opposite directions, so a key that read the wrong one would give the
    // reverse list. `recent` goes by `contentEdited` (A 3, C 2, B 1) and `modified` by `modified`
    // (B 3, C 2, A 1).
    const QList<SortedItem> rows = {{.title = u"A"_s, .modified = 1, .contentEdited = 3},
                                    {.title = u"B"_s, .modified = 3, .contentEdited = 1},
                                    {.title = u"C"_s, .modified = 2, .contentEdited = 2}};
    EXPECT_EQ(sorted(rows, LibrarySortKey::recent), (QStringList{u"A"_s, u"C"_s, u"B"_s}));
    EXPECT_EQ(sorted(rows, LibrarySortKey::modified), (QStringList{u"B"_s, u"C"_s, u"A"_s}));
}

TEST_F(LibraryItemSortingTest, ColoursSortByNameThenTitle)
{
    // "Gray" and "gray" count as the same colour, so the title decides between them and g1 moves
    // ahead of g2, although g2 came in first.
    EXPECT_EQ(sorted({{.title = u"r"_s, .colorName = u"Red"_s},
                      {.title = u"g2"_s, .colorName = u"Gray"_s},
                      {.title = u"b"_s, .colorName = u"Blue"_s},
                      {.title = u"g1"_s, .colorName = u"gray"_s}},
                     LibrarySortKey::color),
              (QStringList{u"b"_s, u"g1"_s, u"g2"_s, u"r"_s}));
}

TEST_F(LibraryItemSortingTest, FolderlessItemsEndTheFolderOrderByTitle)
{
    // Folders "A" and "a" are equal here, which leaves "also in A" before "in A" by title. Items
    // with an empty folder name go last instead of first, where an empty string would normally
    // sort.
    EXPECT_EQ(sorted({{.title = u"in b"_s, .folderNames = u"b"_s},
                      {.title = u"z loose"_s},
                      {.title = u"in A"_s, .folderNames = u"A"_s},
                      {.title = u"a loose"_s},
                      {.title = u"also in A"_s, .folderNames = u"a"_s}},
                     LibrarySortKey::folder),
              (QStringList{u"also in A"_s, u"in A"_s, u"in b"_s, u"a loose"_s, u"z loose"_s}));
}

TEST_F(LibraryItemSortingTest, SizeTiesFallBackToModifiedThenIncomingOrder)
{
    // The three items of 50 bytes are split by modification date: "newer" (2) leads. "older" and
    // "twin" agree on that as well (both 1), so they keep their incoming order.
    EXPECT_EQ(sorted({{.title = u"small"_s, .bytes = 10},
                      {.title = u"older"_s, .modified = 1, .bytes = 50},
                      {.title = u"newer"_s, .modified = 2, .bytes = 50},
                      {.title = u"twin"_s, .modified = 1, .bytes = 50},
                      {.title = u"big"_s, .bytes = 90}},
                     LibrarySortKey::size),
              (QStringList{u"big"_s, u"newer"_s, u"older"_s, u"twin"_s, u"small"_s}));
}

TEST_F(LibraryItemSortingTest, ManualOrderKeepsFirstPlacesThenRecent)
{
    const QList<SortedItem> rows = {{.title = u"A"_s, .contentEdited = 1},
                                    {.title = u"B"_s, .contentEdited = 1},
                                    {.title = u"C"_s, .contentEdited = 5},
                                    {.title = u"D"_s, .contentEdited = 3}};
    // `missing` is the identifier of place 9, which no row of the fixture has.
    const QUuid a = sortingID(1), b = sortingID(2), missing = sortingID(9);
    // The unknown identifier is skipped, and the second `b` is ignored, so B keeps its first place
    // ahead of A. C and D are not in the manual order and follow by content edit date, 5 before 3.
    EXPECT_EQ(sorted(rows, LibrarySortKey::manual, {b, missing, a, b}),
              (QStringList{u"B"_s, u"A"_s, u"C"_s, u"D"_s}));
    // With no manual places the whole list counts as unplaced, so it falls back to the recent
    // order: C, D, then A and B, which tie at 1.
    EXPECT_EQ(sorted(rows, LibrarySortKey::manual), sorted(rows, LibrarySortKey::recent));
}

TEST_F(LibraryItemSortingTest, ColumnComparatorsApplyInTurnWithTheirDirections)
{
    using Field = LibraryItemComparator::Field;
    const QList<SortedItem> rows = {
        {.title = u"Note 10"_s, .colorName = u"Red"_s, .modified = 2, .bytes = 5},
        {.title = u"Note 2"_s, .colorName = u"blue"_s, .modified = 1, .bytes = 5},
        {.title = u"Note 3"_s, .colorName = u"Red"_s, .modified = 3, .bytes = 7}};
    EXPECT_EQ(sorted(rows, {{Field::title, Qt::DescendingOrder}}),
              (QStringList{u"Note 10"_s, u"Note 3"_s, u"Note 2"_s}));
    EXPECT_EQ(sorted(rows, {{Field::modified, Qt::AscendingOrder}}),
              (QStringList{u"Note 2"_s, u"Note 10"_s, u"Note 3"_s}));
    // Note 3 leads with 7 bytes. The other two tie at 5, so the second comparator decides, and its
    // digits are read as numbers: Note 2 before Note 10.
    EXPECT_EQ(sorted(rows, {{Field::totalStorageBytes, Qt::DescendingOrder},
                            {Field::title, Qt::AscendingOrder}}),
              (QStringList{u"Note 3"_s, u"Note 2"_s, u"Note 10"_s}));
    // "blue" precedes "Red" because case is ignored; by character code the capital R would come
    // first. The two red rows are then split by date, 3 before 2.
    EXPECT_EQ(sorted(rows, {{Field::colorName, Qt::AscendingOrder},
                            {Field::modified, Qt::DescendingOrder}}),
              (QStringList{u"Note 2"_s, u"Note 3"_s, u"Note 10"_s}));
    // An order without comparators treats the rows as equal and leaves them as they came.
    EXPECT_EQ(sorted(rows, LibraryItemSortOrder()),
              (QStringList{u"Note 10"_s, u"Note 2"_s, u"Note 3"_s}));
}

} // namespace
