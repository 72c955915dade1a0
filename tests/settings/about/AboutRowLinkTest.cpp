/*
 * Checks the hover fade of a link row on a manual clock, by sending it enter and leave events
 * directly.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "settings/about/AboutRowLink.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QEnterEvent>
#include <gtest/gtest.h>

// The row's highlight and colours fade in over 0.12 s when the pointer comes, out when it goes,
// and jump under Reduce Motion.
TEST(AboutRowLinkTest, TheHoverFadesOverATenthOfASecondAndJumpsUnderReduceMotion)
{
    ManualScheduler scheduler;
    AboutRowLink row(QStringLiteral("Privacy Policy"), QStringLiteral("hand.raised"), scheduler);
    const auto enter = [&row] {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&row, &event);
    };
    const auto leave = [&row] {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&row, &event);
    };

    enter();
    EXPECT_EQ(row.hoverAmount(), 0) << "the first frame comes a frame later";
    // Half of the 0.12 s fade has passed, so the amount must be well between the ends; the wide
    // bounds leave room for easing and frame steps.
    scheduler.advanceSeconds(0.06);
    EXPECT_GT(row.hoverAmount(), 0.2);
    EXPECT_LT(row.hoverAmount(), 0.8);
    // 0.06 + 0.1 = 0.16 s, past the end of the fade.
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(row.hoverAmount(), 1);

    leave();
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(row.hoverAmount(), 0);

    // The setting is static and outlives this test, so it is switched back at the end.
    AccessibilitySettings::setReduceMotion(true);
    enter();
    EXPECT_EQ(row.hoverAmount(), 1);
    AccessibilitySettings::setReduceMotion(false);
}
