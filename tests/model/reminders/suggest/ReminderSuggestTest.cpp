/*
 * Covers when a typed line earns a reminder suggestion and how a dismissed one is recognised
 * again. lineInfo first decides whether the caret stands where a suggestion makes sense and
 * returns the line's ranges; detectReminder then judges the text itself against a fixed time. For
 * dismissals, makeSuppressionKey reduces a result to a comparable string, and isShorterForm tells
 * whether a line is a dismissed one with characters removed.
 */
#include "model/reminders/suggest/ReminderSuggest.h"

#include "SuggestTestSupport.h"

#include <gtest/gtest.h>

using namespace SuggestTestSupport;

namespace {

// One locale name sets both the calendar and the language, so the two cannot disagree within a
// case.
std::optional<ParsedReminder> suggestedFor(const char *text, const char *locale = "en_US")
{
    return ReminderSuggest::detectReminder(QString::fromUtf8(text), suggestNow(),
                                           suggestCalendar(locale), QLocale(QString::fromLatin1(locale)));
}

} // namespace

TEST(ReminderSuggestLine, caretMustStandAfterTheLastVisibleCharacter)
{
    const QString text = QStringLiteral("first\n  call mom tomorrow  \nlast");
    // The caret is at 27, after the trailing spaces. The line range has 22 units with its line
    // break and 21 without, while the anchor drops the spaces on both sides and keeps the 17
    // visible ones.
    const auto info = ReminderSuggest::lineInfo(text, 6 + 2 + 17 + 2);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->lineRange, (TextRange{6, 22}));
    EXPECT_EQ(info->contentRange, (TextRange{6, 21}));
    EXPECT_EQ(info->anchorRange, (TextRange{8, 17}));
    EXPECT_EQ(info->lineText, QStringLiteral("call mom tomorrow"));
    EXPECT_TRUE(ReminderSuggest::lineInfo(text, 6 + 2 + 17)); // before the trailing spaces
    EXPECT_FALSE(ReminderSuggest::lineInfo(text, 10));       // mid-line
    EXPECT_FALSE(ReminderSuggest::lineInfo(text, -1));
    EXPECT_FALSE(ReminderSuggest::lineInfo(text, text.size() + 1));
    EXPECT_FALSE(ReminderSuggest::lineInfo(QStringLiteral("a\n   \nb"), 5)); // blank line

    // The limit is inclusive: 400 characters pass and 401 do not.
    const QString longest(400, u'x');
    EXPECT_TRUE(ReminderSuggest::lineInfo(longest, 400));
    EXPECT_FALSE(ReminderSuggest::lineInfo(longest + u'x', 401));
}

TEST(ReminderSuggestDetection, acceptsAndRefusesAsTheRulesSay)
{
    struct Case
    {
        const char *text;
        bool suggested;
    };
    // Many rows form pairs that differ in one respect. A lone "tomorrow" needs a clock time to
    // count, "go" is too little of a task where "buy milk" is enough, and a bare "3:45" needs "at"
    // before it. "don't forget" is a request, whereas "don't remind me" refuses one.
    const Case cases[] = {
        {"call mom tomorrow at 5pm", true},
        {"please remind me to call mom", true},
        {"• remind me to call mom", true},
        {"tomorrow at 5 remind me to call mom", true},
        {"I told him to remind me", false},
        {"tomorrow", false},
        {"tomorrow at 5pm", true},
        {"go tomorrow", false},
        {"buy milk tomorrow", true},
        {"video 3:45", false},
        {"video at 3:45", true},
        {"chapter 3:16", false},
        {"meeting at 3:15", true},
        {"don't forget the milk tomorrow", true},
        {"don't remind me tomorrow", false},
        {"never mind tomorrow", false},
        {"\"meet at 5\"", false},
        {"she reminded me yesterday to call", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(suggestedFor(c.text).has_value(), c.suggested) << c.text;
}

TEST(ReminderSuggestDetection, requestWithoutTimeFiresInAQuarterOfAnHour)
{
    const auto found = suggestedFor("remind me to call mom");
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->isIntentOnly);
    // With no time given, the reminder is set 900 seconds after now, and hasExplicitTime stays
    // false to show that nobody typed that time.
    EXPECT_EQ(found->date, suggestNow().addingSeconds(900));
    EXPECT_EQ(found->confidence, ParsedReminder::Confidence::medium);
    EXPECT_FALSE(found->recurrence);
    EXPECT_FALSE(found->hasExplicitTime);

    // A number after the request that no schedule explains.
    EXPECT_FALSE(suggestedFor("remind me to call room 12"));
    EXPECT_TRUE(suggestedFor("recuérdame llamar a mamá", "es_ES"));
}

TEST(ReminderSuggestDetection, taskCheckCountsScalars)
{
    // Spaces and punctuation both go, so "a-b c!" counts as three characters.
    EXPECT_EQ(ReminderSuggest::alphanumericsOnly(QStringLiteral("a-b c!")), QStringLiteral("abc"));
    EXPECT_TRUE(ReminderSuggest::containsCJK(QStringLiteral("買う")));
    EXPECT_FALSE(ReminderSuggest::containsCJK(QStringLiteral("buy")));
}

TEST(ReminderSuggestSuppression, keyHoldsPhraseRepetitionAndTime)
{
    // The parser reads "tomorrow" as the phrase; the key takes whatever it matched.
    const auto tomorrow = std::optional<ParsedReminder>(ParsedReminder{
        suggestLocalAt(2027, 1, 7, 17), std::nullopt, QStringLiteral("Tomorrow at 5pm"),
        ParsedReminder::Confidence::high, true, false, false});
    // The parts are the phrase in lower case, "-" for no repetition, and the hour and minute
    // without padding. The calendar day is not part of the key.
    EXPECT_EQ(ReminderSuggest::makeSuppressionKey(*tomorrow, suggestCalendar()),
              QStringLiteral("tomorrow at 5pm|-|T17:0"));

    ParsedReminder weekly = *tomorrow;
    // The weekdays are given as 5, 2 but written as 2,5, so equal sets give equal keys.
    weekly.recurrence = NoteReminderRecurrence::onWeekdays({5, 2});
    EXPECT_TRUE(ReminderSuggest::makeSuppressionKey(weekly, suggestCalendar()).contains(u"|w2,5|"));
    ParsedReminder intent = *tomorrow;
    intent.isIntentOnly = true;
    EXPECT_TRUE(ReminderSuggest::makeSuppressionKey(intent, suggestCalendar()).endsWith(u"|intent"));
    // The fire time of a relative request moves along with the clock, so the key ends in "rel";
    // with a time in it, the same words typed a minute later would give another key.
    ParsedReminder relative = *tomorrow;
    relative.isRelativeOffset = true;
    relative.recurrence = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::minutes, 20);
    EXPECT_TRUE(ReminderSuggest::makeSuppressionKey(relative, suggestCalendar()).endsWith(u"|m20|rel"));
}

TEST(ReminderSuggestSuppression, aShorterFormIsTheDismissedLineWithLettersTakenOut)
{
    // A shorter form must keep its characters in the order of this line, ignoring case. "mom
    // tomorrow at 5" fits after dropping "Call " and "pm", but the "6" in "6pm" and the final "!"
    // occur nowhere in it.
    const QString dismissed = QStringLiteral("Call mom tomorrow at 5pm");
    const std::pair<const char *, bool> cases[] = {
        {"call mom tomorrow", true},        // its end taken off
        {"call mom at 5pm", true},          // a word out of the middle
        {"mom tomorrow at 5", true},
        {"Call mom tomorrow at 5pm", false}, // the same line
        {"call mom tomorrow at 6pm", false}, // another time
        {"call dad tomorrow", false},       // letters put in
        {"call mom tomorrow at 5pm!", false},
    };
    for (const auto &[line, shorter] : cases)
        EXPECT_EQ(ReminderSuggest::isShorterForm(QString::fromUtf8(line), dismissed), shorter) << line;
}
