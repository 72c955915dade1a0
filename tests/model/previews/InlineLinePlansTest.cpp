/*
 * Checks how lines of text are cut into parts where capsules for reminders and tallies replace
 * their written text. Each token has a needle to search for; a line takes the tokens found in it
 * from left to right, and what is left over goes on to the next line. When two tokens start at the
 * same position, the smaller key wins, and reminders come before tallies. Joining the parts again
 * must give back the line, which catches lost or doubled characters.
 */
#include "model/previews/InlineLinePlans.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Helpers as members: test files are compiled together, so free helpers could clash.
class InlineLinePlansTest : public ::testing::Test
{
protected:
    using Part = FanInlineReminderLinePlan::Part;
    using Parts = QList<Part>;

    // A fresh id on each call lets two reminders with the same text be told apart.
    static FanInlineReminderPreview reminder(const QString &text)
    {
        return {QUuid::createUuid(), text, true};
    }

    static FanInlineTallyPreview tally(qint64 count) { return {QUuid::createUuid(), count}; }

    // Each line's parts, in line order, checking the plans' indexes on the way.
    static QList<Parts> partsOfLines(const QStringList &lines,
                                     const QList<FanInlineReminderPreview> &reminders,
                                     const QList<FanInlineTallyPreview> &tallies)
    {
        const QList<FanInlineReminderLinePlan> plans =
            InlineLinePlans::makeInlineLinePlans(lines, reminders, tallies);
        QList<Parts> parts;
        for (qsizetype k = 0; k < plans.size(); ++k) {
            // A non-fatal check, because a fatal one can only be used in a function that returns
            // void.
            EXPECT_EQ(plans.at(k).lineIndex, k);
            parts.append(plans.at(k).parts);
        }
        return parts;
    }

    // The line read back from its parts: texts as they are, capsules as their needles.
    static QString joined(const Parts &parts)
    {
        // This works because a capsule replaces exactly its needle. For a count of 3 that is the
        // written form "− 3 +", with U+2212 in front and a space on both sides of the number.
        QString line;
        for (const Part &part : parts) {
            if (const auto *text = std::get_if<QString>(&part))
                line += *text;
            else if (const auto *r = std::get_if<FanInlineReminderPreview>(&part))
                line += r->displayText;
            else
                line += std::get<FanInlineTallyPreview>(part).writtenForm();
        }
        return line;
    }
};

TEST_F(InlineLinePlansTest, CutsLinesAtTheFirstOccurrenceOfEachToken)
{
    // The tokens are made once, so that the ones passed in and the ones expected carry the same
    // ids.
    const FanInlineReminderPreview tomorrow = reminder(u"Tomorrow"_s);
    const FanInlineReminderPreview call = reminder(u"call"_s);
    const FanInlineReminderPreview callMom = reminder(u"call mom"_s);
    const FanInlineReminderPreview secondCall = reminder(u"call"_s);
    // An empty needle would be found at position 0 of any line, so it has to be kept out of the
    // search.
    const FanInlineReminderPreview empty = reminder(QString());
    const FanInlineReminderPreview absent = reminder(u"nowhere"_s);
    // Its text is the beginning of the written form of three, so both are found at the same
    // position and the tie rule has to decide.
    const FanInlineReminderPreview minusThree = reminder(u"\u2212 3"_s);
    const FanInlineTallyPreview three = tally(3);
    const FanInlineTallyPreview negative = tally(-4);

    struct Case
    {
        const char *name;
        QStringList lines;
        QList<FanInlineReminderPreview> reminders;
        QList<FanInlineTallyPreview> tallies;
        QList<Parts> expected;
    };
    // Key order counts on a tie, not length. In "call mom, call mom" both reminders start at 0;
    // call has the smaller key and takes positions 0 to 3. The search for call mom goes on from 4
    // and finds it at 10, which leaves " mom, " as the text between. With the two swapped, call
    // mom takes the whole line "call mom" and call finds no place.
    const QList<Case> cases = {
        {"no tokens", {u"plain"_s, QString()}, {}, {}, {{u"plain"_s}, {QString()}}},
        {"tally between texts", {u"x \u2212 3 + y"_s}, {}, {three}, {{u"x "_s, three, u" y"_s}}},
        {"a hyphen-minus is not the minus sign", {u"x - 3 + y"_s}, {}, {three}, {{u"x - 3 + y"_s}}},
        {"a negative count keeps its hyphen-minus",
         {u"\u2212 -4 +"_s},
         {},
         {negative},
         {{negative}}},
        {"first occurrence only", {u"call and call"_s}, {call}, {}, {{call, u" and call"_s}}},
        {"equal reminders take the occurrences in list order",
         {u"call and call"_s},
         {call, secondCall},
         {},
         {{call, u" and "_s, secondCall}}},
        {"same start: the smaller key wins and the other is searched after it",
         {u"call mom, call mom"_s},
         {call, callMom},
         {},
         {{call, u" mom, "_s, callMom}}},
        {"same start: an earlier, longer reminder beats a shorter later one",
         {u"call mom"_s},
         {callMom, call},
         {},
         {{callMom}}},
        {"a reminder wins a tie with a tally",
         {u"\u2212 3 + left"_s},
         {minusThree},
         {three},
         {{minusThree, u" + left"_s}}},
        {"a token placed in one line is not placed again",
         {u"call"_s, u"x"_s, u"call again"_s},
         {call},
         {},
         {{call}, {u"x"_s}, {u"call again"_s}}},
        {"an absent reminder leaves the others alone", {u"call"_s}, {absent, call}, {}, {{call}}},
        {"an empty display text is never placed",
         {u"ab"_s, QString()},
         {empty},
         {},
         {{u"ab"_s}, {QString()}}},
        {"case-sensitive",
         {u"tomorrow"_s, u"Tomorrow"_s},
         {tomorrow},
         {},
         {{u"tomorrow"_s}, {tomorrow}}},
        {"a needle at the end leaves no empty text",
         {u"see Tomorrow"_s},
         {tomorrow},
         {},
         {{u"see "_s, tomorrow}}},
        {"positions are UTF-16 positions",
         {u"\U0001F600 call \U0001F600"_s},
         {call},
         {},
         {{u"\U0001F600 "_s, call, u" \U0001F600"_s}}},
    };
    for (const Case &c : cases) {
        // Names the case in a failure message, including failures raised inside partsOfLines.
        SCOPED_TRACE(c.name);
        const QList<Parts> parts = partsOfLines(c.lines, c.reminders, c.tallies);
        EXPECT_EQ(parts, c.expected);
        // The check above doesn't stop the test, so both bounds are needed to stay inside the
        // lists when the number of lines is wrong.
        for (qsizetype k = 0; k < parts.size() && k < c.lines.size(); ++k)
            EXPECT_EQ(joined(parts.at(k)), c.lines.at(k));
    }
}

TEST_F(InlineLinePlansTest, SplittingALineConsumesOnlyThePlacedTokens)
{
    const FanInlineReminderPreview call = reminder(u"call"_s);
    const FanInlineTallyPreview two = tally(2);
    // A pending token is its key, the preview to put into the parts and the needle to search for.
    // The list is changed by the call: placed tokens are removed from it, which is how a token is
    // kept from appearing again in a later line.
    QList<InlineLinePlans::PendingToken> pending = {
        {0, call, call.displayText},
        {1, two, two.writtenForm()},
    };
    EXPECT_EQ(InlineLinePlans::splitLineIntoParts(u"call me"_s, pending), (Parts{call, u" me"_s}));
    // Fatal, since first() on the next line needs a list that is not empty.
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.first().key, 1);
    // An empty line yields one empty text part rather than no parts, and it uses up no token.
    EXPECT_EQ(InlineLinePlans::splitLineIntoParts(QString(), pending), Parts{QString()});
    EXPECT_EQ(pending.size(), 1);
}
