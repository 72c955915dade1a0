/*
 * Checks the state behind the inline confirmation: keyboard focus that wraps around, time nudges
 * that never land too close to now, and a repetition that can be switched off and on again.
 */
#include "model/reminders/suggest/InlineConfirmModel.h"

#include <gtest/gtest.h>

TEST(InlineConfirmModel, focusStartsAtEitherEndAndWraps)
{
    // With nothing focused yet, a step right enters at index 0 and a step left at index 6, the
    // last one.
    InlineConfirmModel right;
    right.moveFocus(+1);
    EXPECT_EQ(right.focusIndex, 0);
    InlineConfirmModel left;
    left.moveFocus(-1);
    EXPECT_EQ(left.focusIndex, 6);
    left.moveFocus(+1);
    EXPECT_EQ(left.focusIndex, 0);
    left.moveFocus(-1);
    EXPECT_EQ(left.focusIndex, 6);
}

TEST(InlineConfirmModel, nudgesKeepAMinuteAhead)
{
    const Date now(1000000);
    InlineConfirmModel model{now.addingSeconds(600), std::nullopt, std::nullopt, std::nullopt};
    model.nudge(*InlineConfirmModel::nudgeSeconds(InlineConfirmModel::Item::earlier15), now);
    // 600 - 900 would be 300 seconds in the past, so the date stops at 60 seconds ahead; the next
    // nudge counts from there.
    EXPECT_EQ(model.date, now.addingSeconds(60));
    model.nudge(*InlineConfirmModel::nudgeSeconds(InlineConfirmModel::Item::laterDay), now);
    EXPECT_EQ(model.date, now.addingSeconds(60 + 86400));
    EXPECT_EQ(InlineConfirmModel::itemAt(9), InlineConfirmModel::Item::add);
}

TEST(InlineConfirmModel, repeatChipTakesTheRepeatOffAndPutsItBack)
{
    const auto daily = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 1);
    InlineConfirmModel model{Date(0), daily, std::nullopt, std::nullopt};
    EXPECT_TRUE(model.toggleRepeat());
    EXPECT_FALSE(model.recurrence);
    EXPECT_TRUE(model.toggleRepeat());
    // The model has to remember the repetition it took off, since the second toggle receives no
    // argument to restore it from.
    EXPECT_EQ(model.recurrence, daily);
    InlineConfirmModel once{Date(0), std::nullopt, std::nullopt, std::nullopt};
    EXPECT_FALSE(once.toggleRepeat());
}
