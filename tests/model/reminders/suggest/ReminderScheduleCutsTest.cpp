/*
 * Checks how the schedule is cut out of a typed line so that only the task remains. scheduleCuts
 * finds the pieces that belong to the request or its time, mergedRanges joins them, and cutMask
 * marks the result for each position in the line. taskText gives the remaining task, or nothing
 * when no task is left, and its last argument changes how a leading word such as "on" is treated.
 * findWholeWord is tested on its own, with its fallback to part of a word.
 */
#include "model/reminders/parser/ReminderTextParser.h"
#include "model/reminders/suggest/ReminderScheduleCuts.h"

#include "SuggestTestSupport.h"

#include <gtest/gtest.h>

using namespace SuggestTestSupport;
namespace Presentation = ReminderInlinePresentation;

namespace {

// A failed parse returns a visible marker, because nullopt already means that the line parsed but
// holds no task.
std::optional<QString> taskOf(const char *line, bool flagged)
{
    const QString text = QString::fromUtf8(line);
    const auto parsed = ReminderTextParser::parse(text, suggestNow(), suggestCalendar(), suggestEnglish());
    if (!parsed)
        return QStringLiteral("<no parse>");
    return Presentation::taskText(text, *parsed, suggestCalendar(), suggestEnglish(), flagged);
}

} // namespace

TEST(ReminderScheduleCuts, taskTextWithAndWithoutFlaggedLeadIns)
{
    struct Case
    {
        const char *line;
        const char *flagOff; // nullptr: none
        const char *flagOn;
    };
    // The flag matters only for "on call tomorrow": without it the leading "on" is dropped, with
    // it the word stays. The "on" inside "put on shoes" is kept either way, and "at — tomorrow"
    // leaves just a lead-in and a dash, which is no task.
    const Case cases[] = {
        {"Remind me to call mom tomorrow at 5pm", "call mom", "call mom"},
        {"on call tomorrow", "call", "on call"},
        {"• Call mom tomorrow", "Call mom", "Call mom"},
        {"put on shoes tomorrow", "put on shoes", "put on shoes"},
        {"tomorrow at 5pm", nullptr, nullptr},
        {"at — tomorrow", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        const auto off = taskOf(c.line, false);
        const auto on = taskOf(c.line, true);
        EXPECT_EQ(off.value_or(QString()), QString::fromUtf8(c.flagOff ? c.flagOff : ""))
            << c.line;
        // The comparison above treats a missing task like an empty one; this check tells them
        // apart.
        EXPECT_EQ(off.has_value(), c.flagOff != nullptr) << c.line;
        EXPECT_EQ(on.value_or(QString()), QString::fromUtf8(c.flagOn ? c.flagOn : "")) << c.line;
    }
}

TEST(ReminderScheduleCuts, cutsAndMaskOfAFullRequest)
{
    const QString line = QStringLiteral("Remind me to call mom tomorrow at 5pm");
    const auto parsed = ReminderTextParser::parse(line, suggestNow(), suggestCalendar(), suggestEnglish());
    ASSERT_TRUE(parsed);
    const auto cuts = Presentation::scheduleCuts(line, *parsed, suggestCalendar(), suggestEnglish());
    const auto hasCut = [&cuts](Presentation::ScheduleCutKind kind) {
        return std::any_of(cuts.cbegin(), cuts.cend(),
                           [kind](const auto &cut) { return cut.kind == kind; });
    };
    EXPECT_TRUE(hasCut(Presentation::ScheduleCutKind::intent));
    EXPECT_TRUE(hasCut(Presentation::ScheduleCutKind::phrase));
    const auto mask =
        Presentation::cutMask(line, cuts, Presentation::mergedRanges(cuts), suggestEnglish());
    // "Remind me" cut, "to" flagged as the lead-in after it, "call mom" untouched.
    EXPECT_TRUE(mask.cut.at(0) && mask.cut.at(8));
    EXPECT_TRUE(mask.leadIn.at(10) && mask.leadIn.at(11));
    EXPECT_FALSE(mask.cut.at(13) || mask.leadIn.at(13));
    // From "tomorrow" at 22 to the end at 36, each character but a space must be cut, including
    // the "at" between the date and the time.
    for (qsizetype u = line.indexOf(u"tomorrow"); u < line.size(); ++u)
        EXPECT_TRUE(mask.cut.at(u) || line.at(u) == u' ') << u;
}

TEST(ReminderScheduleCuts, clockWrittenWithAtSignHasNoCueCut)
{
    const QString line = QStringLiteral("call mom @5pm");
    const auto parsed = ReminderTextParser::parse(line, suggestNow(), suggestCalendar(), suggestEnglish());
    ASSERT_TRUE(parsed);
    // The "@" has to go along with "5pm"; otherwise it would be left hanging after the task.
    EXPECT_EQ(Presentation::taskText(line, *parsed, suggestCalendar(), suggestEnglish(), true),
              QStringLiteral("call mom"));
}

TEST(ReminderScheduleCuts, wholeWordSearchPrefersAWholeWord)
{
    // The first hit, at 1 inside "Stomorrow", is passed over for the separate word at 15, whatever
    // the case of the letters.
    const QString text = QStringLiteral("Stomorrow then tomorrow");
    EXPECT_EQ(Presentation::findWholeWord(QStringLiteral("TOMORROW"), text),
              (TextRange{15, 8}));
    // With no whole word to be found, a hit inside a word is accepted: "morrow" starts at 2 in
    // "tomorrows".
    EXPECT_EQ(Presentation::findWholeWord(QStringLiteral("morrow"), QStringLiteral("tomorrows")),
              (TextRange{2, 6}));
    // The last argument makes the search ignore accents, so "cafe" finds "Café".
    EXPECT_EQ(Presentation::findWholeWord(QStringLiteral("cafe"), QStringLiteral("at the Café"),
                                          true),
              (TextRange{7, 4}));
    // An empty search word gives no result instead of an empty range at the start.
    EXPECT_FALSE(Presentation::findWholeWord(QString(), text));
    EXPECT_FALSE(Presentation::findWholeWord(QStringLiteral("noon"), text));
}
