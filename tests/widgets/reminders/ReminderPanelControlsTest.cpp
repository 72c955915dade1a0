/*
 * Checks three small controls on their own: a preset cell, a fixed-width setting box and a
 * calendar page button. Hover is driven by enter and leave events sent straight to the widget, and
 * the outcome is read back from colours, sizes and click counts. The preset cell fades on the
 * manual scheduler, so its tests advance time, while the calendar button takes no scheduler and
 * changes as soon as the event is delivered.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/reminders/CalendarNavButton.h"
#include "widgets/reminders/PresetCellButton.h"
#include "widgets/reminders/ReminderSettingControl.h"

#include <QtGui/QAccessible>
#include <QtGui/QEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pointer entry and exit as the window system reports them.
void enter(QWidget &widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)));
    // sendEvent() delivers before returning, so a test can read the new state on its next line.
    QApplication::sendEvent(&widget, &event);
}

void leave(QWidget &widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

class ReminderPanelControlsTest : public ::testing::Test
{
protected:
    // Resets a static setting that would otherwise carry over into later tests.
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    ManualScheduler scheduler;
};

} // namespace

TEST_F(ReminderPanelControlsTest, APresetCellFadesItsHoverOverATenthAndJumpsWithReduceMotion)
{
    PresetCellButton cell(u"plus"_s, u"15 min"_s, Qt::red, scheduler);
    cell.resize(90, PresetCellButton::cellHeight);
    cell.show();
    const double restFill = cell.fillColor().alphaF();
    // The 0.005 tolerance is slightly more than one 8-bit alpha step, 1/255 or about 0.004.
    EXPECT_NEAR(restFill, 0.045, 0.005);
    EXPECT_NEAR(cell.strokeColor().alphaF(), 0.08, 0.005);
    enter(cell);
    // Half of the tenth of a second, so the amount must lie strictly between its ends; the next
    // advance reaches 0.15 s, past the end of the fade.
    scheduler.advanceSeconds(0.05);
    EXPECT_GT(cell.hoverAmount(), 0.0);
    EXPECT_LT(cell.hoverAmount(), 1.0);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(cell.hoverAmount(), 1.0);
    EXPECT_NEAR(cell.fillColor().alphaF(), 0.085, 0.005);
    EXPECT_NEAR(cell.strokeColor().alphaF(), 0.12, 0.005);

    // Set while the hover is complete, so that leaving must take it from 1 to 0 with no clock
    // advance.
    AccessibilitySettings::setReduceMotion(true);
    leave(cell);
    EXPECT_EQ(cell.hoverAmount(), 0.0);
}

TEST_F(ReminderPanelControlsTest, APresetCellKeepsItsHeightAndRunsItsActionOnAClick)
{
    PresetCellButton cell(u"minus"_s, u"a label far longer than the cell could ever hold"_s,
                          Qt::red, scheduler);
    // Far from the cell's own height on purpose: the size hint must stay 44 whatever size the
    // widget has been given.
    cell.resize(60, 100);
    EXPECT_EQ(cell.sizeHint().height(), 44);
    EXPECT_EQ(cell.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(cell.focusPolicy(), Qt::NoFocus);
    int clicks = 0;
    QObject::connect(&cell, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    cell.resize(90, 44);
    cell.show();
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(45, 22));
    // The corner outside the rounded shape takes no click.
    QTest::mouseClick(&cell, Qt::LeftButton, {}, QPoint(1, 0));
    EXPECT_EQ(clicks, 1);
    // Painting a truncated label on one line must not grow the cell.
    cell.grab();
    EXPECT_EQ(cell.height(), 44);
}

TEST_F(ReminderPanelControlsTest, ASettingBoxIsAlways168WideAndAtLeast38High)
{
    struct Case
    {
        QSize content;
        int height;
    };
    // The first content is lower than the minimum, so the box is 38 high. The second is wider than
    // the box, which stays 168, and its 50 points of height win over the 38.
    for (const Case &shown : {Case{{40, 10}, 38}, Case{{300, 50}, 50}}) {
        auto *content = new QWidget;
        content->setFixedSize(shown.content);
        ReminderSettingControl box(content);
        box.adjustSize();
        box.show();
        EXPECT_EQ(box.width(), 168) << shown.content.width();
        EXPECT_EQ(box.height(), shown.height) << shown.content.height();
    }
}

TEST_F(ReminderPanelControlsTest, ACalendarButtonHoversAtOnceIsHeardByItsLabelAndKeepsItsCorners)
{
    CalendarNavButton button(u"chevron.left.2"_s, u"Previous Year"_s);
    button.show();
    EXPECT_EQ(button.size(), QSize(28, 28));
    EXPECT_NEAR(button.fillColor().alphaF(), 0.06, 0.005);
    enter(button);
    EXPECT_NEAR(button.fillColor().alphaF(), 0.10, 0.005);
    leave(button);
    EXPECT_FALSE(button.isHovered());

    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&button);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text(QAccessible::Name), u"Previous Year"_s);

    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    // (A null point would mean the centre to QTest.)
    for (const QPoint corner : {QPoint(1, 0), QPoint(27, 0), QPoint(0, 27), QPoint(27, 27)})
        QTest::mouseClick(&button, Qt::LeftButton, {}, corner);
    // In a 28-point square the last pixel is 27, so the four clicks hit the very corners, all cut
    // off by the rounded shape.
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(14, 14));
    // Near the left edge but at mid-height, where the shape reaches almost to the side, so this
    // click counts.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(3, 14));
    EXPECT_EQ(clicks, 2);
}
