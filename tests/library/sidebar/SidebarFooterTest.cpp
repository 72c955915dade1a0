/*
 * Checks how the footer's settings button answers to hovering and pressing: its fill eases between
 * levels, and its gear turns unless motion is reduced. Enter and leave events are sent straight to
 * the button, and the host's manual clock then moves the animations on. The fill has two readings,
 * fillOpacity() for the level aimed at and shownFillOpacity() for the level reached so far.
 */
#include "SidebarTestHost.h"
#include "library/sidebar/SidebarFooter.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtCore/QEvent>
#include <QtGui/QEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// Sends the event directly and synchronously, so the result does not depend on where the real
// mouse pointer is.
void sidebarFooterTestHover(QWidget &button, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
    }
}

} // namespace

TEST(SidebarFooter, SettingsCapsuleEasesInWhenHoveredAndMoreWhenPressed)
{
    SidebarTestHost host;
    SidebarFooter footer(host);
    SidebarSettingsButton &button = *footer.settingsButton();
    ManualScheduler &clock = host.manualScheduler();
    EXPECT_EQ(button.shownFillOpacity(), 0);
    sidebarFooterTestHover(button, true);
    EXPECT_TRUE(host.sidebarState().settingsGearHovered);
    EXPECT_EQ(button.fillOpacity(), 0.07);
    // After 0.06 s the fill is part of the way from 0 to 0.07; with 0.1 s more, 0.16 s in total,
    // it has arrived.
    clock.advanceSeconds(0.06);
    EXPECT_GT(button.shownFillOpacity(), 0);
    EXPECT_LT(button.shownFillOpacity(), 0.07);
    clock.advanceSeconds(0.1);
    EXPECT_DOUBLE_EQ(button.shownFillOpacity(), 0.07);

    // Shown, but it does nothing until the program has a preferences window.
    EXPECT_FALSE(button.isEnabled());
    button.click();
    EXPECT_TRUE(host.recording().calls.isEmpty());

    // Once it can be pressed, pressing deepens the fill and releasing gives the hover back.
    button.setEnabled(true);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.fillOpacity(), 0.12);
    clock.advanceSeconds(0.12);
    EXPECT_DOUBLE_EQ(button.shownFillOpacity(), 0.12);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    clock.advanceSeconds(0.12);
    EXPECT_DOUBLE_EQ(button.shownFillOpacity(), 0.07);

    sidebarFooterTestHover(button, false);
    EXPECT_FALSE(host.sidebarState().settingsGearHovered);
    clock.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(button.shownFillOpacity(), 0);
}

TEST(SidebarFooter, GearTurnsWhileHoveredUnlessMotionIsReduced)
{
    for (const bool reduced : {false, true}) {
        SidebarTestHost host;
        host.motionReduced = reduced;
        // This setting is global, unlike the host's own flag, so both are set before the footer is
        // built and this one is put back after the loop.
        AccessibilitySettings::setReduceMotion(reduced);
        SidebarFooter footer(host);
        SidebarSettingsButton &button = *footer.settingsButton();
        const auto *spin = button.findChild<FloatingGearSpin *>();
        ASSERT_NE(spin, nullptr);
        sidebarFooterTestHover(button, true);
        // The target changes at once, while the angle needs the clock: after 1 s it is at 26, or
        // still at 0 with motion reduced.
        EXPECT_EQ(spin->target(), reduced ? 0 : FloatingGearSpin::hoverAngle) << reduced;
        EXPECT_EQ(spin->isAnimating(), !reduced) << reduced;
        host.manualScheduler().advanceSeconds(1);
        EXPECT_NEAR(spin->angle(), reduced ? 0 : 26, 0.01) << reduced;
        sidebarFooterTestHover(button, false);
        host.manualScheduler().advanceSeconds(1);
        EXPECT_NEAR(spin->angle(), 0, 0.01) << reduced;
    }
    AccessibilitySettings::setReduceMotion(false);
}
