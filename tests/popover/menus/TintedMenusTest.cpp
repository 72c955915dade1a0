/*
 * Checks the tinted menus through their public calls: makeTintedMenuItem() puts a
 * TintedMenuItemView into a QWidgetAction on the menu, and the tests read the view back from that
 * action. A mouse click passes through stages that a manual scheduler keeps apart: the pressed
 * fill, the closing of the menu, then the row's action. A choice that comes through the action's
 * trigger() needs just the next turn. The other tests cover the shared row width, ampersands in
 * names, the colours drawn from the tint and the tint made from a note's hex value.
 */
#include "platform/time/ManualScheduler.h"
#include "popover/menus/TintedMenuItemView.h"
#include "popover/menus/TintedMenus.h"

#include <QtGui/QKeySequence>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>
#include <gtest/gtest.h>

namespace {

class TintedMenusTest : public ::testing::Test
{
protected:
    // Null if the action's widget is of another type or absent.
    TintedMenuItemView *rowOf(QWidgetAction *item)
    {
        return qobject_cast<TintedMenuItemView *>(item->defaultWidget());
    }

    // The order of these members matters: `host` must exist before createMenu() takes its address,
    // and the scheduler, declared first, outlives the widgets that were given it.
    ManualScheduler scheduler;
    QWidget host;
    QMenu *menu = TintedMenus::createMenu(&host);
    QColor tint{255, 128, 0};
};

} // namespace

TEST_F(TintedMenusTest, RowsTakeTheWidestRowsWidthAndAnImageAddsTwentyTwoPoints)
{
    auto *plain = rowOf(TintedMenus::makeTintedMenuItem(*menu, "PDF", {}, tint, [] {}, scheduler));
    auto *imaged =
        rowOf(TintedMenus::makeTintedMenuItem(*menu, "PDF", "doc.richtext", tint, [] {}, scheduler));
    auto *longer = rowOf(TintedMenus::makeTintedMenuItem(*menu, "Copy as Markdown", "doc.on.doc",
                                                         tint, [] {}, scheduler));
    menu->addSeparator();
    // Both rows have the same title, so its width cancels out and what remains is the image's
    // share.
    EXPECT_DOUBLE_EQ(imaged->naturalWidth() - plain->naturalWidth(), 22);
    // Read before the widths are equalized, since that changes the size hints. The assertion makes
    // sure the rows differ to begin with; otherwise the loop below would prove nothing.
    const int widest = longer->sizeHint().width();
    ASSERT_GT(widest, imaged->sizeHint().width());

    TintedMenus::equalizeTintedMenuWidths(*menu);
    for (auto *row : {plain, imaged, longer}) {
        EXPECT_EQ(row->sizeHint(), QSize(widest, 24));
        EXPECT_EQ(row->width(), widest);
    }
}

TEST_F(TintedMenusTest, AMenuWithoutTintedRowsIsLeftAlone)
{
    menu->addSeparator();
    TintedMenus::equalizeTintedMenuWidths(*menu);
    EXPECT_EQ(menu->actions().size(), 1);
}

TEST_F(TintedMenusTest, AClickShowsThePressedFillThenClosesTheMenuThenActsOnce)
{
    int runs = 0;
    bool menuOpenWhenRun = true;
    // Turns null if the menu is deleted as it closes, so the action and the checks below can ask
    // about it without touching a dead object.
    QPointer<QMenu> guard(menu);
    auto *row = rowOf(TintedMenus::makeTintedMenuItem(*menu, "Markdown", "doc.plaintext", tint,
                                                      [&] {
                                                          ++runs;
                                                          menuOpenWhenRun = guard && guard->isVisible();
                                                      },
                                                      scheduler));
    menu->popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(row->isPressed());
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(10, 10));

    // The pressed fill ends between 44 and 45 ms: here the row is still pressed and the menu open,
    // and one more millisecond brings the close and the action.
    scheduler.advanceSeconds(0.044);
    EXPECT_TRUE(row->isPressed());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(runs, 0);
    scheduler.advanceSeconds(0.001);
    // The menu closed first; the action ran on a turn of its own after that.
    EXPECT_FALSE(guard && guard->isVisible());
    EXPECT_FALSE(row->isPressed());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(menuOpenWhenRun);
    // Another second, to show that no second run was left waiting.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(TintedMenusTest, ReleasingOutsideTheRowDoesNothing)
{
    int runs = 0;
    auto *row = rowOf(TintedMenus::makeTintedMenuItem(*menu, "PNG", "photo", tint,
                                                      [&] { ++runs; }, scheduler));
    row->show();
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(10, 10));
    // The row is about 24 points high, so y = 200 is well below it. The release still goes to the
    // row that was pressed, which must drop the press and schedule nothing.
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(10, 200));
    EXPECT_FALSE(row->isPressed());
    scheduler.advanceSeconds(1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(TintedMenusTest, TheKeyboardsChoiceActsOnTheNextTurn)
{
    int runs = 0;
    QWidgetAction *item = TintedMenus::makeTintedMenuItem(*menu, "Copy as Text", "doc.on.clipboard",
                                                          tint, [&] { ++runs; }, scheduler);
    // A choice without a mouse press on the row. The action must not run inside trigger() itself,
    // while the menu is still handling the choice.
    item->trigger();
    EXPECT_EQ(runs, 0);
    scheduler.runDue();
    EXPECT_EQ(runs, 1);
}

TEST_F(TintedMenusTest, AmpersandsInNamesStayCharactersAndMakeNoMnemonic)
{
    QWidgetAction *item =
        TintedMenus::makeTintedMenuItem(*menu, "Tom & Jerry", "folder", tint, [] {}, scheduler);
    // Qt takes a single & in an action's text as the mark of a mnemonic and && as a plain
    // ampersand. The action's text is therefore doubled, while the row's own title and accessible
    // name keep the name as given.
    EXPECT_EQ(item->text(), "Tom && Jerry");
    EXPECT_TRUE(QKeySequence::mnemonic(item->text()).isEmpty());
    EXPECT_EQ(rowOf(item)->title(), "Tom & Jerry");
    EXPECT_EQ(rowOf(item)->accessibleName(), "Tom & Jerry");
}

TEST_F(TintedMenusTest, HighlightAndForegroundFollowTheTint)
{
    auto *yellow = rowOf(TintedMenus::makeTintedMenuItem(*menu, "Heading 1", {}, QColor(255, 230, 0),
                                                         [] {}, scheduler));
    auto *blue = rowOf(TintedMenus::makeTintedMenuItem(*menu, "Heading 2", {}, QColor(20, 30, 120),
                                                       [] {}, scheduler));
    for (auto *row : {yellow, blue}) {
        row->show();
        // Sent straight to the row, so the hover doesn't depend on where the real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(row, &enter);
    }
    EXPECT_TRUE(yellow->isHovering());
    // The light tint takes nearly opaque black and the dark one nearly opaque white, which keeps
    // the title readable on the highlight.
    EXPECT_EQ(yellow->foreground(), QColor::fromRgbF(0, 0, 0, 0.85f));
    EXPECT_EQ(blue->foreground(), QColor::fromRgbF(1, 1, 1, 0.96f));

    QImage image(yellow->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QTest::mousePress(yellow, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(yellow->isPressed());
    // DrawChildren alone leaves out the window background, so pixels the row doesn't paint stay
    // transparent in the image.
    yellow->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Inside the highlight, clear of the text: the tint 14 % toward black.
    const QColor pressed = image.pixelColor(yellow->width() - 6, 12);
    // Red is full in the tint, so 1 × 0.86 = 0.86; green is 230 / 255 = 0.902, and times 0.86
    // about 0.776.
    EXPECT_NEAR(pressed.redF(), 0.86, 0.01);
    EXPECT_NEAR(pressed.greenF(), 230 / 255.0 * 0.86, 0.01);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

TEST(TintedMenuTint, NoteAccentHexAsItIsMidGreyWhenInvalid)
{
    EXPECT_EQ(TintedMenus::menuTint(QString("#336699")), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(TintedMenus::menuTint(QString("nope")), QColor::fromRgbF(0.5, 0.5, 0.5));
    // With no hex value at all the tint must still be usable; which colour it is isn't fixed here.
    EXPECT_TRUE(TintedMenus::menuTint(std::nullopt).isValid());
}
