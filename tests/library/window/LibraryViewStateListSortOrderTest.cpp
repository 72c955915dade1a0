/*
 * Checks the two-way mapping between a library sort key and the comparator list that drives the
 * table's column sort, then runs real rows through sortLibraryItems with those lists. The forward
 * mapping is compared with a written-out table, and the way back is checked for each key that
 * allCases() returns. A last test feeds the mapped lists to the sorter, so a list that looks right
 * but orders rows wrongly is caught too.
 */
#include "library/view/LibraryViewState.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibraryItemSorting.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace {

using Field = LibraryItemComparator::Field;
constexpr Qt::SortOrder listSortUp = Qt::AscendingOrder;
constexpr Qt::SortOrder listSortDown = Qt::DescendingOrder;

} // namespace

TEST(LibraryViewStateListSortOrder, EachKeyHasItsColumnSort)
{
    // Colour and folder carry a title comparator behind the first one because many notes can share
    // a colour or folder; the title then settles their order. Manual has no column of its own and
    // borrows the one for modified.
    const std::pair<LibrarySortKey, LibraryItemSortOrder> cases[] = {
        {LibrarySortKey::recent, {{Field::contentEdited, listSortDown}}},
        {LibrarySortKey::title, {{Field::title, listSortUp}}},
        {LibrarySortKey::modified, {{Field::modified, listSortDown}}},
        {LibrarySortKey::color, {{Field::colorName, listSortUp}, {Field::title, listSortUp}}},
        {LibrarySortKey::folder, {{Field::folderNames, listSortUp}, {Field::title, listSortUp}}},
        {LibrarySortKey::size, {{Field::totalStorageBytes, listSortDown}}},
        {LibrarySortKey::manual, {{Field::modified, listSortDown}}},
    };
    for (const auto &[key, order] : cases) {
        EXPECT_EQ(LibraryViewState::tableSortFor(key), order) << int(key);
        EXPECT_EQ(LibraryViewState::tableSortFor(key), LibraryViewState::tableSortFor(key));
    }
}

TEST(LibraryViewStateListSortOrder, FirstComparatorTellsTheKeyBack)
{
    const QList<LibrarySortKey> keys = LibrarySortKeys::allCases();
    for (const LibrarySortKey a : keys) {
        const LibrarySortKey back = LibraryViewState::sortKeyOf(LibraryViewState::tableSortFor(a));
        // Manual can't survive the round trip: it maps to the same list as modified, so the way
        // back gives modified for both.
        EXPECT_EQ(back, a == LibrarySortKey::manual ? LibrarySortKey::modified : a) << int(a);
        for (const LibrarySortKey b : keys) {
            const bool twins = (a == LibrarySortKey::manual || a == LibrarySortKey::modified) &&
                               (b == LibrarySortKey::manual || b == LibrarySortKey::modified);
            if (a != b && !twins) {
                // The way back can tell two keys apart by the leading field, so apart from the
                // manual and modified pair no two keys may start with the same one.
                EXPECT_NE(LibraryViewState::tableSortFor(a).first().field,
                          LibraryViewState::tableSortFor(b).first().field)
                    << int(a) << " " << int(b);
            }
        }
    }
    // The direction is the column's business, not the key's.
    EXPECT_EQ(LibraryViewState::sortKeyOf({{Field::title, listSortDown}}), LibrarySortKey::title);
    // An empty comparator list names no column and reads as modified, not as recent.
    EXPECT_EQ(LibraryViewState::sortKeyOf({}), LibrarySortKey::modified);
}

TEST(LibraryViewStateListSortOrder, RecentAndFolderSortsOrderRows)
{
    // A default-constructed QLocale copies the current default, so this must come before
    // setDefault to have something to put back. The checks below are EXPECTs, which don't return
    // early, so the restore at the end is reached.
    QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto item = [](const char *title, const char *folders, double edited) {
        LibraryItem made;
        made.id = QUuid::createUuid();
        made.title = QString::fromUtf8(title);
        made.folderNames = QString::fromUtf8(folders);
        made.contentEdited = Date(edited);
        return made;
    };
    // Edited times 40, 30, 20, 10 give Loose, Trip, Bills, Plan for recent. By folder, the blank
    // name comes first, then Home with Bills before Trip by title, then Work.
    const QList<LibraryItem> items = {item("Plan", "Work", 10), item("Trip", "Home", 30),
                                      item("Bills", "Home", 20), item("Loose", "", 40)};
    const auto titles = [&](LibrarySortKey key) {
        QStringList out;
        for (const LibraryItem &row : sortLibraryItems(items, LibraryViewState::tableSortFor(key)))
            out.append(row.title);
        return out;
    };
    EXPECT_EQ(titles(LibrarySortKey::recent),
              (QStringList{u"Loose"_qs, u"Trip"_qs, u"Bills"_qs, u"Plan"_qs}));
    EXPECT_EQ(titles(LibrarySortKey::folder),
              (QStringList{u"Loose"_qs, u"Bills"_qs, u"Trip"_qs, u"Plan"_qs}));
    QLocale::setDefault(previous);
}
