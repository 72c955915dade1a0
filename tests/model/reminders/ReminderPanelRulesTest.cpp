/*
 * Exercises the rules behind the reminder panel: moving between key stops, deciding whether a
 * draft can be saved, turning it into a reminder, and shifting its time or day. Most tests start
 * from a fresh draft, which means 15 minutes from now, or from a today draft with a chosen clock
 * time. A draft is changed by taking the returned copy, and the current time is an argument
 * throughout. What a shift does depends on the draft's mode and on whether it repeats.
 */
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderAnchorContext.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDraft.h"
#include "model/reminders/ReminderPanelRules.h"

#include <gtest/gtest.h>

namespace {

using Command = ReminderPanelKeyCommand;
using Mode = ReminderDraft::Mode;

const ReminderCalendar panelCalendar("en_US", "Europe/Berlin");

Date panelAt(int day, int hour, int minute, int second = 0)
{
    return panelCalendar.date(2027, 1, day, hour, minute, second).value();
}

// Puts the clock time on the day of now, so the result may already lie in the past. Several tests
// rely on that.
ReminderDraft todayDraftAt(Date now, int hour, int minute)
{
    ReminderDraft draft = ReminderDraft::fresh(now, panelCalendar);
    draft.mode = Mode::today;
    draft.todayTime = panelCalendar.settingTime(now, hour, minute, 0).value();
    return draft;
}

} // namespace

TEST(ReminderPanelRulesTest, ArrowsWalkTheSixStopsAndWrap)
{
    struct Case
    {
        // Empty means that no stop is selected yet; each arrow then lands on stop 0, whatever its
        // direction.
        std::optional<int> from;
        Command command;
        int to;
    };
    const Case cases[] = {
        {std::nullopt, Command::right, 0},
        {std::nullopt, Command::left, 0},
        {std::nullopt, Command::down, 0},
        {std::nullopt, Command::up, 0},
        {5, Command::right, 0},
        {0, Command::left, 5},
        {2, Command::down, 3},
        {3, Command::up, 2},
    };
    // Left and up go back, right and down go on, and the ends join: 5 goes on to 0 and 0 goes back
    // to 5.
    for (const Case &c : cases)
        EXPECT_EQ(ReminderPanelRules::movedKeyStop(c.from, c.command), c.to)
            << c.from.value_or(-1) << " " << int(c.command);
    // Activating is not a move: the stop stays as it is, even when there is none.
    EXPECT_EQ(ReminderPanelRules::movedKeyStop(4, Command::activate), 4);
    EXPECT_EQ(ReminderPanelRules::movedKeyStop(std::nullopt, Command::activate), std::nullopt);
}

TEST(ReminderPanelRulesTest, AFifteenMinuteDraftSavesOnTheWholeMinuteOnce)
{
    // The 20 seconds matter: 10:00:20 plus 15 minutes is 10:15:20, and the saved date drops the
    // seconds to give 10:15:00.
    const Date now = panelAt(4, 10, 0, 20);
    ReminderDraft draft = ReminderDraft::fresh(now, panelCalendar);
    draft.sound = ReminderSound::none;
    const auto reminder =
        ReminderPanelRules::newReminder(draft, now, std::nullopt, std::nullopt, panelCalendar);
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->nextFireDate, panelAt(4, 10, 15));
    EXPECT_FALSE(reminder->recurrence);
    EXPECT_FALSE(reminder->recurrenceTimeOfDay);
    // Choosing silence changes only the sound itself; the last audible sound is a separate field
    // and still holds a real one.
    EXPECT_EQ(reminder->sound, ReminderSound::none);
    EXPECT_EQ(reminder->lastAudibleSound, ReminderSound::drop);
    EXPECT_FALSE(reminder->anchor);
    EXPECT_FALSE(reminder->id.isNull());
}

TEST(ReminderPanelRulesTest, ASaveTakesTheAnchorAndRefusesThePast)
{
    const Date now = panelAt(4, 10, 0);
    const ReminderAnchorContext context{{ReminderAnchor::Kind::textRange, QUuid::createUuid(), {}},
                                        QStringLiteral("call the dentist"),
                                        TextRange{0, 16},
                                        std::nullopt};
    const ReminderDraft draft = ReminderDraft::fresh(now, panelCalendar);
    const auto anchored =
        ReminderPanelRules::newReminder(draft, now, context, std::nullopt, panelCalendar);
    ASSERT_TRUE(anchored);
    EXPECT_EQ(anchored->anchor, context.anchor);
    EXPECT_EQ(anchored->anchorTextPreview, QStringLiteral("call the dentist"));
    EXPECT_FALSE(anchored->inlineSourceText);
    // The draft and context are the ones just accepted. Only the fourth argument differs, now
    // instead of empty, and that alone makes the save return nothing.
    EXPECT_FALSE(ReminderPanelRules::newReminder(draft, now, context, now, panelCalendar));

    // 8:00 has already passed at 10:00, but a repeat has later days to fire on, so the save goes
    // through and keeps 8:00 as its time of day.
    ReminderDraft daily = todayDraftAt(now, 8, 0);
    daily.todayRepeatEnabled = true;
    daily.todayRepeatDays = {1, 2, 3, 4, 5, 6, 7};
    const auto repeating =
        ReminderPanelRules::newReminder(daily, now, std::nullopt, std::nullopt, panelCalendar);
    ASSERT_TRUE(repeating);
    EXPECT_TRUE(repeating->recurrence);
    EXPECT_EQ(repeating->recurrenceTimeOfDay, (ReminderTimeOfDay{8, 0}));
}

TEST(ReminderPanelRulesTest, EarlyMorningTimesAreSavableWhileTomorrowsReadingLiesAhead)
{
    const Date lateEvening = panelAt(4, 22, 0);
    // At 22:00 a choice of 1:30 can be read two ways: this morning, already past, or tomorrow the
    // 5th. The pair holds both in that order, and the second being ahead is enough to save.
    const ReminderDraft small = todayDraftAt(lateEvening, 1, 30);
    const auto candidates = small.earlyMorningCandidates(lateEvening, panelCalendar);
    ASSERT_TRUE(candidates);
    EXPECT_LT(candidates->first, lateEvening);
    EXPECT_EQ(candidates->second, panelAt(5, 1, 30));
    EXPECT_TRUE(ReminderPanelRules::canSave(small, lateEvening, panelCalendar));

    const Date afterMidnight = panelAt(5, 0, 10);
    EXPECT_TRUE(
        todayDraftAt(afterMidnight, 4, 59).earlyMorningCandidates(afterMidnight, panelCalendar));
    // The early range ends before 5:00: 4:59 still has two readings and 5:00 has one. It can be
    // saved because 5:00 is still ahead at 0:10.
    const ReminderDraft five = todayDraftAt(afterMidnight, 5, 0);
    EXPECT_FALSE(five.earlyMorningCandidates(afterMidnight, panelCalendar));
    EXPECT_TRUE(ReminderPanelRules::canSave(five, afterMidnight, panelCalendar));

    // 23:00 is still ahead, so only the empty set of repeat days blocks this save.
    ReminderDraft noDays = todayDraftAt(lateEvening, 23, 0);
    noDays.todayRepeatEnabled = true;
    EXPECT_FALSE(ReminderPanelRules::canSave(noDays, lateEvening, panelCalendar));
    // 21:00 is past and too late in the day for a second reading, so nothing is left to save.
    EXPECT_FALSE(
        ReminderPanelRules::canSave(todayDraftAt(lateEvening, 21, 0), lateEvening, panelCalendar));
}

TEST(ReminderPanelRulesTest, NudgesMoveByModeAndNeverIntoThePast)
{
    const Date now = panelAt(4, 10, 0);
    const ReminderDraft fresh = ReminderDraft::fresh(now, panelCalendar);

    // A one-time relative draft becomes a fixed date when nudged. 10:15 less an hour would be
    // 9:15, before now, so it stops one minute ahead at 10:01.
    const ReminderDraft earlier = ReminderPanelRules::nudged(fresh, -3600, now, panelCalendar);
    EXPECT_EQ(earlier.mode, Mode::dateTime);
    EXPECT_EQ(earlier.customDate, now.addingSeconds(60));
    EXPECT_EQ(ReminderPanelRules::nudged(fresh, 900, now, panelCalendar).customDate,
              panelAt(4, 10, 30));

    ReminderDraft hourly = fresh;
    hourly.relativeRepeatEnabled = true;
    hourly.relativeUnit = ReminderDraft::TimeUnit::hours;
    hourly.relativeCount = 1;
    // 15 minutes is less than the unit, yet the nudge moves the count by a whole hour. Going down,
    // the count stops at 1.
    EXPECT_EQ(ReminderPanelRules::nudged(hourly, 900, now, panelCalendar).relativeCount, 2);
    EXPECT_EQ(ReminderPanelRules::nudged(hourly, -900, now, panelCalendar).relativeCount, 1);
    ReminderDraft everyFew = fresh;
    everyFew.relativeRepeatEnabled = true;
    everyFew.relativeCount = 10;
    // 10 less 15 would be negative; the repeating count stops at 3.
    EXPECT_EQ(ReminderPanelRules::nudged(everyFew, -900, now, panelCalendar).relativeCount, 3);
    // A reminder every two weeks at 21:25, a day longer apart: still at 21:25.
    NoteReminder fortnightly;
    fortnightly.nextFireDate = panelAt(18, 21, 25);
    fortnightly.recurrence = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 14);
    // From the 4th, 14 days lead to the 18th. 86400 seconds are one day, so the count becomes 15
    // and the date the 19th. The draft has to carry 21:25 along, because 15 days from now alone
    // would land at 10:00.
    const ReminderDraft longer = ReminderPanelRules::nudged(
        ReminderDraft::editing(fortnightly, now, panelCalendar), 86400, now, panelCalendar);
    EXPECT_EQ(longer.relativeCount, 15);
    EXPECT_EQ(longer.resolvedSchedule(now, panelCalendar).fireDate, panelAt(19, 21, 25));

    // A today draft moves its clock time without the stop at now: 9:00 is already behind 10:00 and
    // still goes to 8:45.
    const ReminderDraft atNine = todayDraftAt(now, 9, 0);
    EXPECT_EQ(ReminderPanelRules::nudged(atNine, -900, now, panelCalendar).todayTime,
              panelAt(4, 8, 45));
    // Not every stop is a nudge: stop 0 has no step, while stop 3 goes back one hour.
    EXPECT_EQ(ReminderPanelRules::nudgeSecondsAt(0), std::nullopt);
    EXPECT_EQ(ReminderPanelRules::nudgeSecondsAt(3), -3600);
}

TEST(ReminderPanelRulesTest, PickingADayKeepsAWeeklyRepeatAndMakesAnythingElseOnce)
{
    const Date now = panelAt(4, 10, 0); // a Monday
    // Noon differs from the draft's 8:30 on purpose, to show which of the two times survives.
    const Date friday = panelCalendar.date(2027, 1, 8, 12, 0).value();
    ReminderDraft weekly = todayDraftAt(now, 8, 30);
    weekly.todayRepeatEnabled = true;
    weekly.todayRepeatDays = {2};
    const ReminderDraft movedWeekly =
        ReminderPanelRules::withScheduleDate(weekly, friday, panelCalendar);
    EXPECT_EQ(movedWeekly.mode, Mode::today);
    // The single repeat day moves from Monday, 2, to Friday, 6. Only the day is taken from the
    // picked date, so the time stays 8:30.
    EXPECT_EQ(movedWeekly.todayRepeatDays, QSet<int>{6});
    EXPECT_EQ(movedWeekly.todayTime, panelCalendar.date(2027, 1, 8, 8, 30).value());

    ReminderDraft daily = weekly;
    daily.todayRepeatDays = {1, 2, 3, 4, 5, 6, 7};
    // Repeating on all seven days has no single weekday to move, so the repeat is cleared and the
    // picked date is taken whole, with its noon time.
    const ReminderDraft once = ReminderPanelRules::withScheduleDate(daily, friday, panelCalendar);
    EXPECT_EQ(once.mode, Mode::dateTime);
    EXPECT_FALSE(once.todayRepeatEnabled);
    EXPECT_TRUE(once.todayRepeatDays.isEmpty());
    EXPECT_EQ(once.customDate, friday);
    EXPECT_EQ(ReminderPanelRules::scheduleDate(once, now, panelCalendar), friday);
}

TEST(ReminderPanelRulesTest, TheDayShiftStopsAtToday)
{
    const Date now = panelAt(4, 10, 0);
    ReminderDraft dated = ReminderDraft::fresh(now, panelCalendar);
    dated.mode = Mode::dateTime;
    dated.customDate = panelAt(4, 18, 0);
    // Both shifts would land before the 4th, so there is no draft to return. The comparison is by
    // day, not by time.
    EXPECT_FALSE(ReminderPanelRules::shiftedScheduleDate(dated, -7, now, panelCalendar));
    EXPECT_FALSE(ReminderPanelRules::shiftedScheduleDate(dated, -1, now, panelCalendar));
    EXPECT_EQ(ReminderPanelRules::shiftedScheduleDate(dated, 7, now, panelCalendar)->customDate,
              panelAt(11, 18, 0));
    dated.customDate = panelAt(5, 9, 0);
    // Back onto today is allowed even when that time has passed.
    EXPECT_EQ(ReminderPanelRules::shiftedScheduleDate(dated, -1, now, panelCalendar)->customDate,
              panelAt(4, 9, 0));
}

TEST(ReminderPanelRulesTest, FineTuningFixesOnlyAOneTimeRelativeDraft)
{
    const Date now = panelAt(4, 10, 0, 20);
    const ReminderDraft fresh = ReminderDraft::fresh(now, panelCalendar);
    // The fixed date is the one a save would use, 10:15:00, without the 20 seconds of now.
    const ReminderDraft fixed = ReminderPanelRules::fixedForFineTune(fresh, now, panelCalendar);
    EXPECT_EQ(fixed.mode, Mode::dateTime);
    EXPECT_EQ(fixed.customDate, panelAt(4, 10, 15));
    ReminderDraft repeating = fresh;
    repeating.relativeCount = 3;
    repeating.relativeRepeatEnabled = true;
    // Compares the whole draft: a repeating one comes back with its mode and count untouched.
    EXPECT_EQ(ReminderPanelRules::fixedForFineTune(repeating, now, panelCalendar), repeating);
}
