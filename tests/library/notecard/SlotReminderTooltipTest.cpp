/*
 * Checks where the reminder tooltip is placed and which widget may show or hide it. The placement
 * rule runs on plain rectangles; the other tests drive the shared controller with widgets. That
 * controller outlives each test, so both of them end with the tooltip hidden.
 */
#include "library/notecard/LibraryReminderTooltip.h"
#include "widgets/popovers/ChipTooltipPanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

// In the first case x is 100 + 20 - 30 = 90 and y is 500 - 5 - 24 = 471. From y 10 the same sum
// gives -19, off the screen, so the panel goes above at 10 + 20 + 5 = 35. Where that would pass
// the top, it stops at 800 - 4 - 24 = 772.
TEST(SlotReminderTooltipTest, PlacedCentredBelowAndKeptInsideTheVisibleFrame)
{
    using C = LibraryReminderTooltipController;
    const Rect screen(0, 0, 1000, 800);
    const Size panel{60, 24};
    const struct
    {
        Rect view;
        Size panel;
        std::optional<Rect> limit;
        Rect placed;
    } cases[] = {
        // Centred, its top 5 points below the view (y grows upward).
        {Rect(100, 500, 40, 20), panel, screen, Rect(90, 471, 60, 24)},
        // 4 points from the left and right edges.
        {Rect(0, 500, 20, 20), panel, screen, Rect(4, 471, 60, 24)},
        {Rect(980, 500, 20, 20), panel, screen, Rect(936, 471, 60, 24)},
        // Wider than the screen less its margins: at the left margin.
        {Rect(400, 500, 20, 20), Size{1200, 24}, screen, Rect(4, 471, 1200, 24)},
        // Near the bottom it shows 5 points above the view, below the top margin.
        {Rect(100, 10, 40, 20), panel, screen, Rect(90, 35, 60, 24)},
        {Rect(100, 10, 40, 790), panel, screen, Rect(90, 772, 60, 24)},
        // No screen: no limit.
        {Rect(-50, 10, 20, 20), panel, std::nullopt, Rect(-70, -19, 60, 24)},
    };
    for (const auto &[view, size, limit, placed] : cases)
        EXPECT_EQ(C::placed(view, size, limit), placed) << view.x() << "," << view.y();
}

TEST(SlotReminderTooltipTest, OnePanelMovesBetweenViewsAndOnlyItsOwnerHidesIt)
{
    LibraryReminderTooltipController &tooltips = LibraryReminderTooltipController::shared();
    QWidget window;
    window.resize(200, 100);
    auto *first = new QWidget(&window);
    first->setGeometry(10, 10, 40, 20);
    auto *second = new QWidget(&window);
    second->setGeometry(100, 10, 40, 20);
    auto *hidden = new QWidget(&window);
    hidden->hide();
    window.show();

    tooltips.show(QString(), first);
    tooltips.show(QStringLiteral("Soon"), hidden);
    EXPECT_FALSE(tooltips.isShown());

    tooltips.show(QStringLiteral("Soon"), first);
    ChipTooltipPanel *panel = tooltips.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(tooltips.isShown());
    EXPECT_FALSE(panel->isActiveWindow());
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowTransparentForInput));
    tooltips.show(QStringLiteral("Later"), second);
    EXPECT_EQ(tooltips.panel(), panel);
    EXPECT_EQ(panel->text(), QStringLiteral("Later"));
    // Widget coordinates grow downward, unlike those of placed(), so 5 points below the view is
    // its bottom edge plus 5.
    EXPECT_EQ(panel->geometry().top(), second->mapToGlobal(QPoint(0, 20)).y() + 5);

    // Showing for the second view made it the owner, so a late hide from the first must not take
    // its tooltip away.
    tooltips.hide(first);
    EXPECT_TRUE(tooltips.isShown());
    tooltips.hide(second);
    EXPECT_FALSE(tooltips.isShown());
    EXPECT_EQ(tooltips.owner(), nullptr);
}

TEST(SlotReminderTooltipTest, TrackerHidesWhenItsControlIsHidden)
{
    LibraryReminderTooltipController &tooltips = LibraryReminderTooltipController::shared();
    QWidget window;
    window.resize(200, 100);
    auto *control = new QWidget(&window);
    control->setGeometry(10, 10, 40, 20);
    auto *tracker = new LibraryReminderTooltipTracker(*control);
    tracker->setText(QStringLiteral("Every Monday"));
    window.show();

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(control, &enter);
    ASSERT_TRUE(tooltips.isShown());
    // The test sends no Leave event: hiding the control has to be enough to take the tooltip down.
    control->hide();
    EXPECT_FALSE(tooltips.isShown());

    // An empty text shows nothing.
    control->show();
    tracker->setText(QString());
    QCoreApplication::sendEvent(control, &enter);
    EXPECT_FALSE(tooltips.isShown());
}
