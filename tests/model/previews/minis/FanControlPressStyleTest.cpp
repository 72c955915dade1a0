/*
 * Checks how a pressed button reports its state and how it looks. setPressed calls onPressChanged
 * when the value really changes, and look turns an amount from 0 to 1 into a scale and a plate
 * opacity.
 */
#include "model/previews/minis/FanControlPressStyle.h"

#include <gtest/gtest.h>
#include <QtCore/QList>

TEST(FanControlPressStyleTest, ReportsEachChangeAndNeverTheStartingState)
{
    QList<bool> reports;
    FanControlPressStyle style;
    style.onPressChanged = [&](bool pressed) { reports.append(pressed); };
    // A new style starts unpressed, so this call changes nothing. Together with the repeated true
    // below, it leaves four reports from six calls.
    style.setPressed(false);
    style.setPressed(true);
    style.setPressed(true);
    style.setPressed(false); // dragged off
    style.setPressed(true);  // and back on
    style.setPressed(false);
    EXPECT_EQ(reports, (QList<bool>{true, false, true, false}));

    // No callback is set here; the state must still change without one.
    FanControlPressStyle silent;
    silent.setPressed(true);
    EXPECT_TRUE(silent.isPressed());
}

TEST(FanControlPressStyleTest, PressedButtonShrinksOnAFaintPlate)
{
    EXPECT_EQ(FanControlPressStyle::look(0), (FanControlPressLook{1, 0}));
    // The scale falls by 0.04 and the plate rises by 0.1 over the full amount, so halfway the
    // scale is 0.98.
    EXPECT_NEAR(FanControlPressStyle::look(1).scale, 0.96, 1e-12);
    EXPECT_NEAR(FanControlPressStyle::look(1).plateOpacity, 0.1, 1e-12);
    EXPECT_NEAR(FanControlPressStyle::look(0.5).scale, 0.98, 1e-12);
    // An eased amount may overshoot; the look stays between its ends.
    EXPECT_EQ(FanControlPressStyle::look(1.2), FanControlPressStyle::look(1));
    EXPECT_EQ(FanControlPressStyle::look(-0.1), FanControlPressStyle::look(0));
}
