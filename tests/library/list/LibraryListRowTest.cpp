/*
 * Tests one row of the library list through the events a user or an assistive tool would send it.
 * The fixture hosts the row in a window and swaps the click and open callbacks for counters, so a
 * test feeds inputs, sends events and reads the counts. Other tests look at what the row makes of
 * its inputs: the spoken description, the accessible actions, the actions button and the painted
 * background. The double click interval, the locale and the scroll guard are shared by the whole
 * process, so they are restored or waited for.
 */
#include "TestSupport.h"
#include "library/list/LibraryActionsMenu.h"
#include "library/list/LibraryListColumns.h"
#include "library/list/LibraryListRow.h"
#include "library/list/LibraryScrollGuard.h"
#include "model/library/LibraryRelativeDateText.h"
#include "model/library/LibraryWindowIdentity.h"

#include <QtCore/QLocale>
#include <QtGui/QAccessible>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The two dates lie far apart, five days and thirty seconds ago, so the spoken text tells which of
// them the row used. Each call makes a new id.
LibraryItem libraryRowTestItem()
{
    LibraryItem item;
    item.id = QUuid::createUuid();
    item.title = QStringLiteral("Groceries & errands");
    item.colorName = QStringLiteral("Yellow");
    item.accentHex = QStringLiteral("FFE066");
    item.properBorderHex = QStringLiteral("E0B000");
    item.textHex = QStringLiteral("3A3000");
    item.modified = Date::now().addingSeconds(-5 * 86'400);
    item.contentEdited = Date::now().addingSeconds(-30);
    return item;
}

} // namespace

// A row in a host window that carries the library window's name, so the pointer record sees
// its presses.
class LibraryListRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Long enough that two clicks of a test on a busy machine still pair.
        m_interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(3000);
        m_host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        // At 980 wide the columns fall where LibraryListColumns::forWidth(980, ...) puts them,
        // which the tests rely on for their points.
        m_host.setGeometry(100, 100, 980, 200);
        // The pointer starts outside, so no row is hovered before a test moves it in.
        QCursor::setPos(20, 20);
        m_row = new LibraryListRow(&m_host);
        m_row->setGeometry(0, 0, 980, LibraryListRow::rowHeight);
        setInputs({});
        m_host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
    }

    // Both settings outlive the fixture, so they are put back for the tests that follow.
    void TearDown() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_interval);
        QLocale::setDefault(QLocale::system());
    }

    void setInputs(LibraryListRowInputs inputs)
    {
        // Inputs without an item get a fresh one. They arrive by value, so the caller's copy stays
        // without an item and its next call brings another id; a test that compares item data has
        // to set the item itself.
        if (inputs.item.id.isNull())
            inputs.item = libraryRowTestItem();
        // Replaces whatever callbacks the caller set, so the counters see each click and open.
        inputs.onClick = [this] {
            ++clicks;
        };
        inputs.onOpen = [this] {
            ++opens;
        };
        m_row->setInputs(std::move(inputs));
    }

    void click(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // x 300 lies in the Title column, which spans 20 to 389 at this width, well away from the
        // actions button.
        QTest::mouseClick(m_row, Qt::LeftButton, modifiers, QPoint(300, 26));
    }

    QWidget m_host;
    LibraryListRow *m_row = nullptr;
    int clicks = 0;
    int opens = 0;
    int m_interval = 0;
};

TEST_F(LibraryListRowTest, FirstClickSelectsAndASecondPlainClickOpens)
{
    click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(opens, 0);
    click();
    // The second click is reported as a click too, and the open comes on top of it.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(opens, 1);
    // The pair is used up: the next click starts a new one.
    click();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(opens, 1);
}

TEST_F(LibraryListRowTest, ModifiedClicksAndSelectModeNeverPairIntoAnOpen)
{
    click();
    // Each plain click here is parted from the next by a modified one, so a modified click must
    // break the pair. If it were merely skipped, the third click would open.
    click(Qt::ShiftModifier);
    click();
    click(Qt::ControlModifier);
    click();
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(opens, 0);

    clicks = 0;
    LibraryListRowInputs selecting;
    selecting.selectMode = true;
    setInputs(selecting);
    // The plain click above is still within the 3000 ms interval, so this also shows that it does
    // not pair with one made in select mode.
    click();
    click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(opens, 0);
}

TEST_F(LibraryListRowTest, APressThatMovesIsADragNotATap)
{
    QTest::mousePress(m_row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 26));
    // The pointer goes 40 to the right and 4 down but stays on the row, so it is the distance, not
    // leaving the row, that cancels the click.
    QTest::mouseMove(m_row, QPoint(340, 30));
    QTest::mouseRelease(m_row, Qt::LeftButton, Qt::NoModifier, QPoint(340, 30));
    EXPECT_EQ(clicks, 0);
}

TEST_F(LibraryListRowTest, ActionsButtonSitsInItsColumnAndLeavesItEmptyInSelectMode)
{
    auto *button = m_row->findChild<LibraryActionsMenu *>();
    ASSERT_NE(button, nullptr);
    const QRect column = LibraryListColumns::forWidth(980, LibraryListRow::rowHeight).actions;
    EXPECT_TRUE(button->isVisible());
    // The button's geometry is relative to the row, and the row starts at 0 with the full 980, so
    // the two rectangles can be compared directly.
    EXPECT_TRUE(column.contains(button->geometry())) << button->geometry().x();

    LibraryListRowInputs selecting;
    selecting.selectMode = true;
    setInputs(selecting);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(LibraryListRowTest, HoverWaitsForTheWheelToRest)
{
    // The guard is the process's: a wheel of an earlier test may still be settling.
    ASSERT_TRUE(processEventsUntil([] { return !LibraryScrollGuard::shared().isScrolling(); }));
    // The event is sent straight to the row, so hover does not depend on where the real pointer
    // is.
    QEnterEvent enter(QPointF(300, 26), QPointF(300, 26), m_row->mapToGlobal(QPointF(300, 26)));
    QCoreApplication::sendEvent(m_row, &enter);
    ASSERT_TRUE(m_row->showsHover());

    // An angle delta of -120 is one notch of an ordinary wheel, turned down.
    QWheelEvent wheel(QPointF(300, 26), m_row->mapToGlobal(QPointF(300, 26)), QPoint(0, -12),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_row, &wheel);
    EXPECT_TRUE(LibraryScrollGuard::shared().isScrolling());
    EXPECT_FALSE(m_row->showsHover());
    // No second enter event is sent: the row must remember that the pointer is inside and show
    // hover again once the guard reports rest.
    EXPECT_TRUE(processEventsUntil([this] { return m_row->showsHover(); }));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_row, &leave);
    EXPECT_FALSE(m_row->showsHover());
}

TEST_F(LibraryListRowTest, SpokenDescriptionNamesEachPartInOrder)
{
    LibraryListRowInputs inputs;
    inputs.item = libraryRowTestItem();
    const Date modified = inputs.item.modified;
    const Date edited = inputs.item.contentEdited;
    setInputs(inputs);
    // "Just now" comes from contentEdited, thirty seconds ago. A row outside select mode says
    // nothing of selection, and unset flags and an unset size leave no gap in the text.
    EXPECT_EQ(m_row->accessibilityText(),
              QStringLiteral("Groceries & errands, No folder, Just now, Yellow"));

    inputs.item.isLocked = true;
    inputs.item.isPinned = true;
    inputs.item.hasReminders = true;
    inputs.item.remindersSilenced = true;
    inputs.item.folderNames = QStringLiteral("Home, Work");
    inputs.item.totalStorageBytes = 2000;
    // With the title key the date spoken is modified, five days ago; back on recent below it is
    // contentEdited.
    inputs.sortKey = LibrarySortKey::title;
    inputs.selectMode = true;
    inputs.isSelected = true;
    setInputs(inputs);
    // Silenced reminders replace "Has reminder" rather than joining it, and 2000 bytes read as 2
    // KB because the units count in thousands.
    EXPECT_EQ(m_row->accessibilityText(),
              QStringLiteral("Groceries & errands, Selected, Locked, Favorite, "
                             "Reminders silenced, Home, Work, ") +
                  libraryRelativeDateText(modified, Date::now()) + u", 2 KB, Yellow");

    inputs.isSelected = false;
    inputs.item.remindersSilenced = false;
    inputs.sortKey = LibrarySortKey::recent;
    setInputs(inputs);
    EXPECT_EQ(m_row->accessibilityText(),
              QStringLiteral("Groceries & errands, Not selected, Locked, Favorite, Has reminder, "
                             "Home, Work, ") +
                  libraryRelativeDateText(edited, Date::now()) + u", 2 KB, Yellow");
}

TEST_F(LibraryListRowTest, AssistiveToolsFindOneSelectedButtonThatOpensAndActs)
{
    int moved = 0;
    LibraryListRowInputs inputs;
    inputs.isSelected = true;
    inputs.a11yActions = {{QUuid::createUuid(), QStringLiteral("Move Up"),
                           [&moved] {
                               ++moved;
                           }},
                          {QUuid::createUuid(), QStringLiteral("Move Down"), [] {
                           }}};
    setInputs(inputs);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_row);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), m_row->accessibilityText());
    EXPECT_TRUE(accessible->state().selected);
    // The actions button inside the row is not offered as a child; its work is reached through the
    // row's own actions.
    EXPECT_EQ(accessible->childCount(), 0);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Open comes first, then the given actions in their order.
    EXPECT_EQ(actions->actionNames(),
              (QStringList{QStringLiteral("Open"), QStringLiteral("Move Up"),
                           QStringLiteral("Move Down")}));
    actions->doAction(QStringLiteral("Move Up"));
    actions->doAction(QStringLiteral("Open"));
    // An unknown name must be ignored, which the unchanged counts below confirm. Open calls onOpen
    // directly, so clicks stays at 0.
    actions->doAction(QStringLiteral("No such action"));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(clicks, 0);

    inputs.isSelected = false;
    setInputs(inputs);
    // The interface fetched before the change is asked again, so it has to read the row's present
    // state.
    EXPECT_FALSE(accessible->state().selected);
}

TEST_F(LibraryListRowTest, SelectedRowFillsWithItsTintAndADropTargetShowsTheAccentCapsule)
{
    const auto pixel = [this](QPoint at) {
        // Renders the row anew at each call, so polling with it follows the background as it
        // changes.
        return m_row->grab().toImage().pixelColor(at);
    };
    const QColor resting = pixel(QPoint(14, 26));

    LibraryListRowInputs inputs;
    inputs.isSelected = true;
    inputs.isDropTarget = true;
    setInputs(inputs);
    const QColor accent = m_row->palette().color(QPalette::Highlight);
    // Allows 3 steps in each channel: 100 matches 103 but not 104.
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
               std::abs(a.blue() - b.blue()) <= 3;
    };
    // Polls because the new colours need not be there as soon as the inputs are set. x 14 is
    // inside the row's background; x 490 is the middle of 980, on the top edge where the capsule
    // shows. Both must hold in the same pass.
    EXPECT_TRUE(processEventsUntil([&] {
        return !near(pixel(QPoint(14, 26)), resting) && near(pixel(QPoint(490, 1)), accent);
    }));
    // The background stops 8 pt from the edge.
    EXPECT_TRUE(near(pixel(QPoint(4, 26)), resting));

    // Default inputs clear both flags, and the row has to return to the colour taken at the start.
    setInputs({});
    EXPECT_TRUE(processEventsUntil([&] {
        return near(pixel(QPoint(14, 26)), resting) && !near(pixel(QPoint(490, 1)), accent);
    }));
}
