/*
 * Checks the row of six buttons that the box shows while a reminder is armed: which one carries
 * the focus ring, what a press reports and what the summary says. offer() opens the box and arms a
 * reminder two hours ahead. The tests then move the focus on `state` and read the looks back from
 * the bar, or click the buttons and listen on the box's onConfirmAction. A press only reports its
 * action; changing the state is left to the listener.
 */
#include "FanQuickJotFixture.h"
#include "library/fullpicture/quickjot/FanQuickJotPill.h"
#include "library/fullpicture/quickjot/FanQuickJotReminderBar.h"
#include "library/fullpicture/quickjot/FanQuickJotReminderSummary.h"

#include <QtTest/QTest>

class FanQuickJotReminderBarTest : public FanQuickJotFixture
{
protected:
    // The bar belongs to the box and goes with its offer, so the reference must not be used once
    // the confirmation is cleared; ask the box for the bar again.
    FanQuickJotReminderBar &offer(std::optional<NoteReminderRecurrence> recurrence = {})
    {
        openBox();
        state.armFanQuickJotReminder(scheduler.clock().now().addingSeconds(7200), recurrence);
        return *box->reminderBar();
    }
    // The actions whose buttons show the ring.
    QList<JotBarConfirmAction> ringed(const FanQuickJotReminderBar &bar) const
    {
        QList<JotBarConfirmAction> shown;
        // Relies on the actions having the values 0 to 5, from minus15 to addReminder. A list is
        // returned so that two rings at once, or none, would fail the comparison.
        for (int i = 0; i < 6; ++i) {
            const auto action = JotBarConfirmAction(i);
            if (bar.button(action).look().ring.alpha() > 0)
                shown.append(action);
        }
        return shown;
    }
};

TEST_F(FanQuickJotReminderBarTest, TheRingFollowsTheFocusAndStopsAtTheEnds)
{
    FanQuickJotReminderBar &bar = offer();
    const FanQuickJotPalette &palette = box->boxPalette();
    EXPECT_EQ(ringed(bar), QList{JotBarConfirmAction::addReminder});
    // The focus starts on the last button, so a step forward has nowhere to go and must not wrap
    // to the first.
    state.moveFanQuickJotConfirmFocus(+1);
    EXPECT_EQ(ringed(bar), QList{JotBarConfirmAction::addReminder});
    // Five steps lead from the last of the six buttons to the first; the sixth shows that the
    // focus stays there.
    for (int step = 0; step < 6; ++step)
        state.moveFanQuickJotConfirmFocus(-1);
    EXPECT_EQ(ringed(bar), QList{JotBarConfirmAction::minus15});

    // The focus now stands on minus15, so plus15 serves as the plain button to compare with: text
    // at 1 against 0.7, fill at 0.14 against 0.06.
    const FanQuickJotPill::Look focused = bar.button(JotBarConfirmAction::minus15).look();
    const FanQuickJotPill::Look other = bar.button(JotBarConfirmAction::plus15).look();
    EXPECT_NEAR(focused.ring.alphaF(), 0.9, 0.01);
    EXPECT_NEAR(focused.text.alphaF(), 1, 0.01);
    EXPECT_NEAR(other.text.alphaF(), 0.7, 0.01);
    EXPECT_NEAR(focused.fill.alphaF(), 0.14, 0.01);
    EXPECT_NEAR(other.fill.alphaF(), 0.06, 0.01);
    // "Add reminder" keeps its accent fill without the focus.
    const FanQuickJotPill::Look add = bar.button(JotBarConfirmAction::addReminder).look();
    EXPECT_EQ(add.fill, palette.accent.toQColor());
    EXPECT_EQ(add.text, palette.bg.toQColor());
    EXPECT_GT(bar.button(JotBarConfirmAction::addReminder).x(),
              bar.button(JotBarConfirmAction::justAdd).x());
}

TEST_F(FanQuickJotReminderBarTest, ButtonsReportTheirActionsAndChangeNothing)
{
    FanQuickJotReminderBar &bar = offer();
    QList<JotBarConfirmAction> pressed;
    // This listener only records, so a changed date or focus afterwards could come only from the
    // bar or the box.
    box->onConfirmAction = [&](JotBarConfirmAction action) {
        pressed.append(action);
    };
    const std::optional<Date> offered = state.fanQuickJotConfirmDate();
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(&bar.button(JotBarConfirmAction(i)), Qt::LeftButton);
    EXPECT_EQ(pressed, (QList{JotBarConfirmAction::minus15, JotBarConfirmAction::plus15,
                              JotBarConfirmAction::plus1h, JotBarConfirmAction::plus1d,
                              JotBarConfirmAction::justAdd, JotBarConfirmAction::addReminder}));
    EXPECT_EQ(state.fanQuickJotConfirmDate(), offered);
    EXPECT_EQ(state.fanQuickJotConfirmFocus(), JotBarConfirmAction::addReminder);
    // The keyboard stays in the text.
    EXPECT_EQ(window.focusWidget(), &text());
    EXPECT_EQ(bar.accessibleName(), u"Reminder options");
    EXPECT_EQ(bar.button(JotBarConfirmAction::justAdd).accessibleDescription(),
              u"Add without a reminder");
}

TEST_F(FanQuickJotReminderBarTest, TheSummaryShowsTheRepetitionOnlyWhenThereIsOne)
{
    EXPECT_EQ(offer().summary().repeatText(), std::nullopt);
    EXPECT_FALSE(box->reminderBar()->summary().dateText().isEmpty());
    // Withdraws the first offer before arming one that repeats, so the summary read below belongs
    // to a new offer.
    state.clearFanQuickJotConfirmation();
    state.armFanQuickJotReminder(
        scheduler.clock().now().addingSeconds(7200),
        NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 1));
    EXPECT_EQ(box->reminderBar()->summary().repeatText(), u"Repeats daily");
}
