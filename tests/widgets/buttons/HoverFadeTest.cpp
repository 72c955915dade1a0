/*
 * Feeds hover events to a plain widget and checks how HoverFade turns them into an amount between
 * 0 and 1. The scheduler moves the fade only when a test advances it, so values in mid-fade can be
 * read.
 */
#include "HoverEvents.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/buttons/HoverFade.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <vector>

TEST(HoverFadeTest, EasesInWithThePointerAndOutAfterIt)
{
    ManualScheduler scheduler;
    QWidget widget;
    HoverFade fade(widget, scheduler, 0.12, QEasingCurve::Linear);
    std::vector<bool> changes;
    QObject::connect(&fade, &HoverFade::hoveredChanged,
                     [&changes](bool hovered) { changes.push_back(hovered); });

    sendHover(widget, true);
    // A repeated enter must not report a second change; the list at the end would show it.
    sendHover(widget, true);
    EXPECT_TRUE(fade.isHovered());
    EXPECT_EQ(fade.amount(), 0) << "the first frame comes a frame later";
    scheduler.advanceSeconds(0.06);
    // Half of 0.12 s gives about 0.5 on a linear curve; the wide bounds allow for whole frames.
    EXPECT_GT(fade.amount(), 0.3);
    EXPECT_LT(fade.amount(), 0.7);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(fade.amount(), 1);

    sendHover(widget, false);
    EXPECT_FALSE(fade.isHovered());
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(fade.amount(), 0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "once for each change";
}

// No seconds, or Reduce Motion: the look switches with the pointer.
TEST(HoverFadeTest, SwitchesAtOnceWithoutSecondsOrUnderReduceMotion)
{
    ManualScheduler scheduler;
    QWidget widget;
    HoverFade instant(widget, scheduler, 0, QEasingCurve::Linear);
    sendHover(widget, true);
    // The scheduler has not moved, so the amount was set by the event itself.
    EXPECT_EQ(instant.amount(), 1);
    sendHover(widget, false);
    EXPECT_EQ(instant.amount(), 0);

    AccessibilitySettings::setReduceMotion(true);
    // The setting is shared by the whole process, so it is restored however the test ends.
    const auto restore = qScopeGuard([] { AccessibilitySettings::setReduceMotion(false); });
    QWidget other;
    HoverFade reduced(other, scheduler, 0.12, QEasingCurve::Linear);
    sendHover(other, true);
    EXPECT_EQ(reduced.amount(), 1);
}
