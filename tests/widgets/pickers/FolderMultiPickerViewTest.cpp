/*
 * Tests the folder checklist that lives inside a menu: its size, its rows, its hover highlight and
 * how clicks change the membership. The picker keeps no membership of its own. It asks one
 * callback whether a folder is a member and reports a toggle through another, and the fixture
 * answers both from a set it flips. After a toggle all rows ask again, so the set stays the single
 * source of what they show.
 */
#include "TestSupport.h"
#include "widgets/pickers/FolderMultiPickerRow.h"
#include "widgets/pickers/FolderMultiPickerView.h"

#include <QtCore/QSet>
#include <QtGui/QAccessible>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidgetAction>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The note's folders as a set the picker reads and flips through its callbacks.
struct FolderPickerFixture : ::testing::Test
{
    // Fresh ids on each call keep the folders of an earlier picker from matching the new ones.
    // Both callbacks use the fixture's live set, so a test can change the membership behind the
    // picker's back.
    std::unique_ptr<FolderMultiPickerView> makePicker(int count)
    {
        folders.clear();
        for (int i = 0; i < count; ++i)
            folders.append({QUuid::createUuid(), QStringLiteral("Folder %1").arg(i)});
        return std::make_unique<FolderMultiPickerView>(
            folders, [this](const QUuid &id) { return membership.contains(id); },
            [this](const QUuid &id, bool wasMember) {
                // Records the state the row passed in before flipping the set, so a test can tell
                // which way the picker believed it was going.
                toggles.append({id, wasMember});
                if (wasMember)
                    membership.remove(id);
                else
                    membership.insert(id);
            });
    }

    // Sends both halves of a click straight to the row, without the window system. The release
    // names the left button as its cause but lists no button as still held.
    static void click(QWidget *row, QPoint at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, row->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, row->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(row, &release);
    }
    // Delivers enter and leave by hand, so a test can choose their order, including orders in
    // which two rows overlap.
    static void hover(QWidget *row, bool entering)
    {
        if (entering) {
            QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(row, &event);
        } else {
            QEvent event(QEvent::Leave);
            QApplication::sendEvent(row, &event);
        }
    }

    QList<FolderMultiPickerView::Folder> folders;
    QSet<QUuid> membership;
    QList<std::pair<QUuid, bool>> toggles;
};

} // namespace

TEST_F(FolderPickerFixture, SizesFollowTheFolderCount)
{
    auto none = makePicker(0);
    EXPECT_EQ(none->size(), QSize(170, 0));
    EXPECT_TRUE(none->rows().isEmpty());

    auto twelve = makePicker(12);
    // Twelve rows of 25 make exactly 300, the greatest height, so no scroll area is needed and the
    // last row starts at 11 * 25 = 275.
    EXPECT_EQ(twelve->height(), 300);
    EXPECT_EQ(twelve->scrollArea(), nullptr);
    EXPECT_EQ(twelve->rows().front()->geometry(), QRect(0, 0, 170, 25)); // first at the top
    EXPECT_EQ(twelve->rows().back()->y(), 275);

    auto thirteen = makePicker(13);
    // Thirteen rows would need 325, so the height stays at 300 and the rows move into a scroll
    // area.
    EXPECT_EQ(thirteen->height(), 300);
    ASSERT_NE(thirteen->scrollArea(), nullptr);
    EXPECT_EQ(thirteen->scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(thirteen->scrollArea()->verticalScrollBar()->value(), 0);
    // One scroll step moves by exactly one row.
    EXPECT_EQ(thirteen->scrollArea()->verticalScrollBar()->singleStep(), 25);
}

TEST(FolderMultiPickerViewWidthTest, WidestNamePlusRoomWithinBounds)
{
    EXPECT_EQ(FolderMultiPickerView::widthFor({}), 170);
    EXPECT_EQ(FolderMultiPickerView::widthFor({40, 80}), 170);
    // The widest name gets 64 points of extra room, 150 + 64 = 214, and the sum is held between
    // 170 and 280. A name of 80 gives 144 and is raised to 170, 216 lands exactly on 280, and 400
    // is cut to 280.
    EXPECT_EQ(FolderMultiPickerView::widthFor({150}), 214);
    EXPECT_EQ(FolderMultiPickerView::widthFor({216}), 280);
    EXPECT_EQ(FolderMultiPickerView::widthFor({400}), 280);
}

TEST_F(FolderPickerFixture, ClickingARowFlipsMembershipAndEveryRowRereads)
{
    auto picker = makePicker(3);
    // Changed after the rows were built and without telling the picker, so the second row is out
    // of date until a toggle makes it ask again.
    membership.insert(folders[1].id);
    FolderMultiPickerRow *second = picker->rows()[1];
    EXPECT_FALSE(second->isOn()); // read when built

    click(picker->rows()[0], QPoint(20, 10));
    ASSERT_EQ(toggles.size(), 1);
    EXPECT_EQ(toggles[0], std::pair(folders[0].id, false));
    EXPECT_TRUE(picker->rows()[0]->isOn());
    EXPECT_TRUE(second->isOn()); // re-read after the toggle

    // The row now knows it is on, so it reports true and the folder is removed.
    click(second, QPoint(20, 10));
    EXPECT_EQ(toggles.back(), std::pair(folders[1].id, true));
    EXPECT_FALSE(second->isOn());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(second);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("0"));
    // The accessibility press takes the same route as a click: the set flips and the value read by
    // assistive tools follows.
    EXPECT_TRUE(second->accessibilityPress());
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("1"));
}

TEST_F(FolderPickerFixture, ReleaseOutsideTheRowTogglesNothing)
{
    auto picker = makePicker(2);
    FolderMultiPickerRow *row = picker->rows()[0];
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 10), QPointF(20, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &press);
    // The row is 25 high, so y 40 lies below it. Qt keeps sending the release to the widget that
    // got the press, so the row itself has to check the position.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 40), QPointF(20, 40),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(row, &release);
    EXPECT_TRUE(toggles.isEmpty());
}

TEST_F(FolderPickerFixture, OnlyOneRowIsHighlighted)
{
    auto picker = makePicker(3);
    hover(picker->rows()[0], true);
    hover(picker->rows()[1], true); // entered before the first one's leave arrives
    EXPECT_FALSE(picker->rows()[0]->isHovered());
    EXPECT_TRUE(picker->rows()[1]->isHovered());
    EXPECT_EQ(picker->hoveredRow(), picker->rows()[1]);
    // The late leave of the first row must not clear the highlight that has already moved on to
    // the second.
    hover(picker->rows()[0], false);
    EXPECT_EQ(picker->hoveredRow(), picker->rows()[1]);
    hover(picker->rows()[1], false);
    EXPECT_EQ(picker->hoveredRow(), nullptr);
    EXPECT_FALSE(picker->rows()[1]->isHovered());
}

TEST_F(FolderPickerFixture, ARowClickKeepsTheMenuOpen)
{
    auto picker = makePicker(2);
    QMenu menu;
    auto *action = new QWidgetAction(&menu);
    // The action takes ownership of its default widget, so the unique_ptr has to give it up or the
    // picker would be deleted twice.
    FolderMultiPickerView *raw = picker.release();
    action->setDefaultWidget(raw);
    menu.addAction(action);
    // Unlike exec, popup returns at once, which lets the test go on and click while the menu is
    // open.
    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(menu.isVisible());
    // Through the window system's path, where the menu sees the click first.
    QTest::mouseClick(raw->rows()[1], Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(raw->rows()[1]->isOn());
    menu.close();
}

TEST_F(FolderPickerFixture, AWiderMenuStretchesTheRows)
{
    // One count without a scroll area and one with it, since the rows are stretched in both
    // arrangements.
    for (int count : {3, 13}) {
        auto picker = makePicker(count);
        EXPECT_EQ(picker->sizeHint(), QSize(170, std::min(count * 25, 300)));
        picker->show();
        picker->resize(250, picker->height());
        // The resize may reach the rows only through later events, so the width is awaited. With
        // 13 rows the last one must still be 250 wide, so the scroll bar takes no width from them.
        ASSERT_TRUE(processEventsUntil([&] { return picker->rows().back()->width() == 250; }))
            << count;
        if (picker->scrollArea()) {
            EXPECT_EQ(picker->scrollArea()->width(), 250);
        }
    }
}
