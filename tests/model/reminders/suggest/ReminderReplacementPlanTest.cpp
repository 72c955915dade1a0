/*
 * Follows a typed request into the text that replaces it, and back again. Lines run through the
 * real parser and then through replacementPlan, which yields the range to replace, the task label
 * and the new text. Other tests start from a stored NoteReminder and recover the full title, or
 * the text left after firing, from the request it keeps. The last test turns parsed results into a
 * ReminderDraft and checks which editing mode each repetition selects. The clock, calendar and
 * locale come from shared helpers, so "tomorrow" has one meaning throughout.
 */
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderDraft.h"
#include "model/reminders/parser/ReminderTextParser.h"
#include "model/reminders/suggest/ReminderReplacementPlan.h"

#include "SuggestTestSupport.h"

#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace SuggestTestSupport;
namespace Presentation = ReminderInlinePresentation;

namespace {

// Built on the first call and kept for the rest of the process, so the returned reference stays
// valid for every plan.
const ReminderDateTexts &englishDateTexts()
{
    static const ReminderDateTexts english("en_US", QTimeZone::systemTimeZoneId());
    return english;
}

// Gives nullopt both when the line does not parse and when the parsed result yields no plan.
std::optional<Presentation::ReplacementPlan> planOf(const QString &line)
{
    const auto parsed = ReminderTextParser::parse(line, suggestNow(), suggestCalendar(), suggestEnglish());
    if (!parsed)
        return std::nullopt;
    return Presentation::replacementPlan(line, *parsed, suggestNow(), suggestCalendar(), suggestEnglish(),
                                         englishDateTexts());
}

// Builds a result by hand, without the parser, for tests that need an exact date or repetition.
// The braces fill the fields by position, so their order in ParsedReminder matters here.
ParsedReminder parsedAtDate(Date date, std::optional<NoteReminderRecurrence> repeat,
                        bool explicitTime = true)
{
    return ParsedReminder{date, repeat, QStringLiteral("x"), ParsedReminder::Confidence::high,
                          explicitTime, false, false};
}

} // namespace

TEST(ReminderReplacementPlan, replacesTheRequestAfterTheListMarker)
{
    const auto bullet = planOf(QStringLiteral("• call mom tomorrow at 5pm "));
    ASSERT_TRUE(bullet);
    // The range is start and length in UTF-16 units: the bullet and its space take 2, the request
    // 24, and the trailing space stays outside.
    EXPECT_EQ(bullet->rangeInLine, (TextRange{2, 24}));
    EXPECT_EQ(bullet->sourceText, QStringLiteral("call mom tomorrow at 5pm"));
    EXPECT_EQ(bullet->actionLabel, QStringLiteral("call mom"));
    // The character before "PM" is a narrow no-break space, not an ordinary one, so a retyped
    // literal would no longer match.
    EXPECT_EQ(bullet->replacementText, QString::fromUtf8("🔔 Tomorrow · 5:00\u202FPM · call mom"));

    const auto onlySchedule = planOf(QStringLiteral("tomorrow at 5pm"));
    ASSERT_TRUE(onlySchedule);
    EXPECT_EQ(onlySchedule->replacementText, QString::fromUtf8("🔔 Tomorrow · 5:00\u202FPM · Reminder"));

    // Even with a valid parsed result there is no plan when the line holds only a marker and
    // spaces, as nothing is left to replace.
    ParsedReminder any = parsedAtDate(suggestNow().addingSeconds(3600), std::nullopt);
    EXPECT_FALSE(Presentation::replacementPlan(QStringLiteral("•  "), any, suggestNow(),
                                               suggestCalendar(), suggestEnglish(), englishDateTexts()));
}

TEST(ReminderReplacementPlan, longTitlesAreCutAtFortyEightCharacters)
{
    const QString task48 = QString(47, u'a') + u'b';
    EXPECT_EQ(planOf(task48 + QStringLiteral(" tomorrow at 5pm"))->actionLabel, task48);
    // This task has 49 characters, one too many. 47 are kept to make room for the ellipsis, and as
    // the 47th is a space it is dropped too, leaving 46 letters and "…".
    const QString task49 = QString(46, u'a') + QStringLiteral(" bc");
    EXPECT_EQ(planOf(task49 + QStringLiteral(" tomorrow at 5pm"))->actionLabel,
              QString(46, u'a') + QStringLiteral("…"));
    // Cut by characters: a flag emoji is never split into a lone surrogate.
    const QString flags = QString(46, u'a') + QStringLiteral("🇩🇪🇩🇪 x");
    const QString label = planOf(flags + QStringLiteral(" tomorrow at 5pm"))->actionLabel;
    // The 47 characters kept are 46 letters and the first flag. That flag is two code points and
    // four UTF-16 units, so counting either of those would cut it apart.
    EXPECT_TRUE(label.endsWith(QStringLiteral("🇩🇪…"))) << label.toStdString();
}

TEST(ReminderReplacementPlan, fullInlineTitleRestoresTheCutTask)
{
    NoteReminder reminder;
    reminder.nextFireDate = suggestLocalAt(2027, 1, 7, 17);
    const QString longTask = QString(30, u'a') + QStringLiteral(" ") + QString(30, u'b');
    reminder.inlineSourceText = longTask + QStringLiteral(" tomorrow at 5pm");
    // This is the 48-character label the long task is cut to: 30 + 1 + 16 characters and the
    // ellipsis. Its start agrees with the task in the stored request, so the whole task can be
    // restored.
    reminder.anchorTextPreview = QString(30, u'a') + QStringLiteral(" ") + QString(16, u'b') + u'…';
    EXPECT_EQ(Presentation::fullInlineTitle(reminder, suggestCalendar(), suggestEnglish()), longTask);

    reminder.anchorTextPreview = QStringLiteral("call mom");
    EXPECT_EQ(Presentation::fullInlineTitle(reminder, suggestCalendar(), suggestEnglish()),
              QStringLiteral("call mom"));
    // The ellipsis says the title was cut, but "zzz" does not begin the task, so the whole request
    // is returned, schedule included.
    reminder.anchorTextPreview = QStringLiteral("zzz…");
    EXPECT_EQ(Presentation::fullInlineTitle(reminder, suggestCalendar(), suggestEnglish()),
              *reminder.inlineSourceText);
}

TEST(ReminderReplacementPlan, aFiredReminderLeavesItsTaskOrTheRequestAsTyped)
{
    NoteReminder reminder;
    reminder.nextFireDate = suggestLocalAt(2027, 1, 7, 17);
    reminder.inlineSourceText = QStringLiteral("call mom tomorrow at 5pm");
    reminder.anchorTextPreview = QStringLiteral("call mom");
    EXPECT_EQ(Presentation::firedInlineText(reminder, suggestCalendar(), suggestEnglish()),
              QStringLiteral("call mom"));
    // Nothing but a schedule: the request stays as typed.
    reminder.inlineSourceText = QStringLiteral("tomorrow at 5pm");
    // The preview still says "call mom", so this text can only come from inlineSourceText.
    EXPECT_EQ(Presentation::firedInlineText(reminder, suggestCalendar(), suggestEnglish()),
              QStringLiteral("tomorrow at 5pm"));
}

TEST(ReminderDraftFromParsed, repetitionChoosesTheMode)
{
    using Kind = NoteReminderRecurrence::Kind;
    using Mode = ReminderDraft::Mode;
    const Date at9 = suggestLocalAt(2027, 1, 7, 9);
    const auto draft = [&](std::optional<NoteReminderRecurrence> repeat, bool explicitTime = true) {
        return ReminderDraft::fromParsedReminder(parsedAtDate(at9, repeat, explicitTime),
                                                 suggestNow(), suggestCalendar());
    };
    EXPECT_EQ(draft(std::nullopt).mode, Mode::dateTime);
    EXPECT_EQ(draft(std::nullopt).customDate, at9);

    const auto minutes = draft(NoteReminderRecurrence::every(Kind::minutes, 2));
    EXPECT_EQ(minutes.mode, Mode::relative);
    // The count comes out as 3, not the 2 asked for, so a two-minute interval does not reach the
    // draft unchanged.
    EXPECT_EQ(minutes.relativeCount, 3);
    EXPECT_TRUE(minutes.relativeRepeatEnabled);

    const auto daily = draft(NoteReminderRecurrence::every(Kind::days, 1));
    EXPECT_EQ(daily.mode, Mode::today);
    // A daily repetition becomes all seven weekdays, numbered from Sunday as 1.
    EXPECT_EQ(daily.todayRepeatDays, (QSet<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(daily.todayTime, at9);

    const auto weekly = draft(NoteReminderRecurrence::every(Kind::days, 7));
    // Every seven days equals one weekday, taken from the fire date: January 7, 2027 is a
    // Thursday, hence 5.
    EXPECT_EQ(weekly.todayRepeatDays, (QSet<int>{5})); // Thursday

    // Every third day falls on changing weekdays, so no weekday set can express it and the
    // relative mode takes over.
    const auto everyThird = draft(NoteReminderRecurrence::every(Kind::days, 3), false);
    EXPECT_EQ(everyThird.mode, Mode::relative);
    EXPECT_EQ(everyThird.relativeUnit, ReminderDraft::TimeUnit::days);
    ASSERT_TRUE(everyThird.original);
    EXPECT_EQ(everyThird.original->fireDate, at9);
    // The snapshot equals the controls of a fresh draft, so comparing the two later shows whether
    // a control was changed.
    EXPECT_EQ(everyThird.original->controls, everyThird.controlSnapshot());

    const auto days = draft(NoteReminderRecurrence::onWeekdays({2, 4}));
    EXPECT_EQ(days.todayRepeatDays, (QSet<int>{2, 4}));
}
