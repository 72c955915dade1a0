/*
 * Tests the list's header: which sort order a click on a column title yields, where the titles
 * sit, and what they show on screen and to assistive tools. The order is first checked as a plain
 * function of clicked column, current key and current order, then through real clicks on a shown
 * header. The header is given a key and an order by its owner, takes over the new order itself
 * when clicked, and reports it through sortOrderChanged. It leaves the key to the owner, so tests
 * that change column call show() again, as the owner would.
 */
#include "library/list/LibraryListColumns.h"
#include "library/list/LibraryListHeader.h"
#include "model/library/LibraryWindowIdentity.h"

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

using Field = LibraryItemComparator::Field;
constexpr auto up = Qt::AscendingOrder;
constexpr auto down = Qt::DescendingOrder;

// The values index both columnTitles() and the header's accessible children, so they must keep the
// left to right order of the columns. The actions column has no title and no entry here.
enum Title { titleColumn, folderColumn, modifiedColumn, sizeColumn, colorColumn };

// A header in a library window of its own, shown offscreen.
class LibraryListHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected titles and direction names are English, so the locale is fixed before the
        // header is built.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_window.setObjectName(LibraryWindowIdentity::objectName);
        m_window.resize(980, LibraryListHeader::headerHeight);
        // The window owns the header and deletes it with the fixture; the pointer below is for
        // access.
        header = new LibraryListHeader(&m_window);
        header->setGeometry(0, 0, 980, LibraryListHeader::headerHeight);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void show(LibrarySortKey key, const LibraryItemSortOrder &order)
    {
        header->setSortKey(key);
        header->setSortOrder(order);
    }

    // Asks the header afresh at each call, so the result reflects the sort as it stands now. A
    // copy kept across a click or show() would be stale.
    LibraryListHeader::ColumnTitle title(Title which) const
    {
        return header->columnTitles().at(which);
    }

    void click(Title which) const
    {
        QTest::mouseClick(header, Qt::LeftButton, {}, title(which).labelRect.center());
    }

    QWidget m_window;
    LibraryListHeader *header = nullptr;
};

} // namespace

// appliedSort needs no widget, so this is a plain TEST. It has a suite name of its own because
// gtest does not let TEST and TEST_F share one.
TEST(LibraryListHeaderSortTest, AClickWritesTheColumnsOrder)
{
    using Key = LibrarySortKey;
    // A click on the column that already sorts flips its direction; any other click starts from
    // the column's first direction, which is down for Modified and Size and up for Title and
    // Color. An empty order counts as nothing to flip, so Title on Title with {} gives up, not
    // down. Color adds Title as a second field, and that one stays up when Color flips. An order
    // left over from another key is ignored, as in Title on manual.
    const struct
    {
        Key clicked;
        Key sortKey;
        LibraryItemSortOrder order;
        LibraryItemSortOrder expected;
    } cases[] = {
        // The recent order shows on Modified, but a click there starts Modified afresh.
        {Key::modified, Key::recent, {}, {{Field::modified, down}}},
        {Key::modified, Key::recent, {{Field::modified, down}}, {{Field::modified, down}}},
        {Key::modified, Key::modified, {{Field::modified, down}}, {{Field::modified, up}}},
        {Key::title, Key::title, {{Field::title, up}}, {{Field::title, down}}},
        {Key::title, Key::title, {{Field::title, down}}, {{Field::title, up}}},
        {Key::title, Key::title, {}, {{Field::title, up}}},
        {Key::size, Key::title, {{Field::title, up}}, {{Field::totalStorageBytes, down}}},
        {Key::color,
         Key::title,
         {{Field::title, up}},
         {{Field::colorName, up}, {Field::title, up}}},
        {Key::color,
         Key::color,
         {{Field::colorName, up}, {Field::title, up}},
         {{Field::colorName, down}, {Field::title, up}}},
        {Key::color,
         Key::color,
         {{Field::colorName, down}, {Field::title, up}},
         {{Field::colorName, up}, {Field::title, up}}},
        {Key::title, Key::folder, {}, {{Field::title, up}}},
        {Key::title, Key::manual, {{Field::modified, down}}, {{Field::title, up}}},
        {Key::size, Key::manual, {}, {{Field::totalStorageBytes, down}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(LibrarySortKeys::rawValue(c.clicked).toStdString() + " on " +
                     LibrarySortKeys::rawValue(c.sortKey).toStdString());
        EXPECT_EQ(LibraryListHeader::appliedSort(c.clicked, c.sortKey, c.order), c.expected);
    }
    // These keys have no column order to write, so the answer is nullopt even though an order is
    // passed in.
    for (const Key key : {Key::recent, Key::folder, Key::manual})
        EXPECT_EQ(LibraryListHeader::appliedSort(key, key, {{Field::title, up}}), std::nullopt);
}

TEST_F(LibraryListHeaderTest, TitlesSitOnTheRowColumnsAndKeepTheirPlaceWhenTheSortMoves)
{
    const LibraryListColumns columns = LibraryListColumns::forWidth(980, LibraryListHeader::headerHeight);
    // Listed in the order of the titles, so index i means the same column in all the lists
    // compared below.
    const QList<QRect> edges{columns.title, columns.folder, columns.modified, columns.size,
                             columns.color};
    const QStringList texts{"Title", "Folder", "Modified", "Size", "Color"};
    show(LibrarySortKey::recent, {});
    const QList<LibraryListHeader::ColumnTitle> recent = header->columnTitles();
    show(LibrarySortKey::title, {});
    const QList<LibraryListHeader::ColumnTitle> byTitle = header->columnTitles();
    ASSERT_EQ(recent.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recent[i].text, texts[i]);
        EXPECT_EQ(recent[i].labelRect.left(), edges[i].left());
        EXPECT_TRUE(edges[i].contains(recent[i].labelRect));
        // Modified is active in the first list and Title in the second. Equal rectangles mean that
        // the chevron's room is part of the hit area whether or not the chevron is drawn.
        EXPECT_EQ(recent[i].labelRect, byTitle[i].labelRect);
    }
    // SetUp sized the header with headerHeight, so this pins that constant at 40.
    EXPECT_EQ(header->QWidget::height(), 40);
}

TEST_F(LibraryListHeaderTest, ActiveColumnDirectionAndAccessibility)
{
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(header);
    ASSERT_NE(access, nullptr);
    ASSERT_EQ(access->childCount(), 5);
    // Passing nullopt means that no column is active, since an empty optional equals no Title. The
    // value is then not compared with anything but the empty string.
    const auto expectShows = [&](std::optional<Title> active, const QString &value) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            QAccessibleInterface *child = access->child(i);
            ASSERT_NE(child, nullptr);
            const bool isActive = active == Title(i);
            EXPECT_EQ(title(Title(i)).isActive, isActive);
            EXPECT_EQ(child->text(QAccessible::Name), title(Title(i)).text);
            EXPECT_EQ(bool(child->state().selected), isActive);
            EXPECT_EQ(child->text(QAccessible::Value), isActive ? value : QString());
            EXPECT_EQ(child->role(),
                      i == folderColumn ? QAccessible::StaticText : QAccessible::Button);
            // Folder cannot be sorted by a click, so it is plain text to assistive tools and
            // offers no action to press.
            EXPECT_EQ(child->actionInterface() != nullptr, i != folderColumn);
        }
    };

    // The recent key shows as Modified, descending, and the Title order passed along with it has
    // no effect on that.
    show(LibrarySortKey::recent, {{Field::title, up}});
    expectShows(modifiedColumn, "Descending");
    EXPECT_TRUE(title(modifiedColumn).isDescending);
    // An empty order still shows a direction, the one the column starts with.
    show(LibrarySortKey::title, {});
    expectShows(titleColumn, "Ascending");
    show(LibrarySortKey::size, {{Field::totalStorageBytes, down}});
    expectShows(sizeColumn, "Descending");
    show(LibrarySortKey::color, {{Field::colorName, up}, {Field::title, up}});
    expectShows(colorColumn, "Ascending");
    for (const LibrarySortKey key : {LibrarySortKey::folder, LibrarySortKey::manual}) {
        show(key, {{Field::title, down}});
        expectShows(std::nullopt, {});
    }

    // The press action sorts as a click does.
    show(LibrarySortKey::recent, {});
    // Made after show(), so the spy counts just what the press emits.
    QSignalSpy written(header, &LibraryListHeader::sortOrderChanged);
    access->child(modifiedColumn)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0][0].value<LibraryItemSortOrder>(),
              (LibraryItemSortOrder{{Field::modified, down}}));
}

TEST_F(LibraryListHeaderTest, OnlyTheActiveColumnDrawsItsChevron)
{
    const auto inkRight = [&](Title which) {
        // The chevron's room: right of the text, inside the title's hit area.
        const QRect label = title(which).labelRect;
        // The last 8 units of the label, ends included: a right edge of 100 gives 93 to 100.
        const QRect room(label.right() - 7, label.top(), 8, label.height());
        const QImage image = header->grab(room).toImage();
        // One pixel near the top left of the label, above the text, stands for the background. It
        // comes from the same kind of grab as the room, so an unmarked room matches it exactly.
        const QRgb background = header->grab(QRect(label.left(), 1, 1, 1)).toImage().pixel(0, 0);
        // The bounds are the image's, not the room's, because a grab on a scaled display has more
        // pixels than the room has units.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background)
                    return true;
            }
        }
        return false;
    };
    show(LibrarySortKey::recent, {});
    EXPECT_TRUE(inkRight(modifiedColumn));
    for (const Title other : {titleColumn, sizeColumn, colorColumn})
        EXPECT_FALSE(inkRight(other)) << other;
    show(LibrarySortKey::size, {{Field::totalStorageBytes, down}});
    EXPECT_TRUE(inkRight(sizeColumn));
    EXPECT_FALSE(inkRight(modifiedColumn));
}

TEST_F(LibraryListHeaderTest, ClicksOnTheTitlesSort)
{
    QSignalSpy written(header, &LibraryListHeader::sortOrderChanged);
    const auto lastWritten = [&] {
        return written.isEmpty() ? LibraryItemSortOrder()
                                 : written.last()[0].value<LibraryItemSortOrder>();
    };

    show(LibrarySortKey::title, {{Field::title, up}});
    click(titleColumn);
    EXPECT_EQ(lastWritten(), (LibraryItemSortOrder{{Field::title, down}}));
    // No show() came between, so the header has applied the new order by itself. The next click
    // flips from there back to up.
    EXPECT_TRUE(title(titleColumn).isDescending);
    click(titleColumn);
    EXPECT_EQ(lastWritten(), (LibraryItemSortOrder{{Field::title, up}}));

    click(colorColumn);
    EXPECT_EQ(lastWritten(), (LibraryItemSortOrder{{Field::colorName, up}, {Field::title, up}}));
    // The owner has not moved its key to colour yet: the Title column still shows as active.
    EXPECT_TRUE(title(titleColumn).isActive);
    // Plays the owner's part: with the key moved to Color, the second click there flips the order
    // instead of starting it again.
    show(LibrarySortKey::color, lastWritten());
    click(colorColumn);
    EXPECT_EQ(lastWritten(), (LibraryItemSortOrder{{Field::colorName, down}, {Field::title, up}}));
    // Two clicks on Title and two on Color. The count must hold at 4 through everything below.
    ASSERT_EQ(written.size(), 4);

    // Neither the Folder title, the empty room of a wide column, nor another button sorts.
    click(folderColumn);
    // At a width of 980 the Title column is 370 wide, so a point 40 past its short label is still
    // in the column but outside the hit area.
    const QRect titleLabel = title(titleColumn).labelRect;
    QTest::mouseClick(header, Qt::LeftButton, {},
                      {titleLabel.right() + 40, titleLabel.center().y()});
    QTest::mouseClick(header, Qt::RightButton, {}, title(sizeColumn).labelRect.center());
    EXPECT_EQ(written.size(), 4);

    // A press that leaves the title before its release does nothing.
    QTest::mousePress(header, Qt::LeftButton, {}, title(sizeColumn).labelRect.center());
    QTest::mouseRelease(header, Qt::LeftButton, {}, title(colorColumn).labelRect.center());
    EXPECT_EQ(written.size(), 4);
}
