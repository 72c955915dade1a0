#include "model/keywords/KeywordWordRange.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KeywordWordRangeTest, TheWordAroundTheCaretJoinsApostrophesHyphensAndUnderscores)
{
    struct Case
    {
        QString text;
        qsizetype index;
        std::optional<TextRange> word;
    };
    const Case cases[] = {
        {u"say don’t-stop_now, ok"_s, 6, TextRange{4, 14}},
        {u"say don’t-stop_now, ok"_s, 4, TextRange{4, 14}},  // at its start
        {u"say don’t-stop_now, ok"_s, 18, TextRange{4, 14}}, // at its end, before the comma
        {u"say don’t-stop_now, ok"_s, 19, std::nullopt},     // between ", " and " "
        {u"say don’t-stop_now, ok"_s, 22, TextRange{20, 2}}, // at the text's end
        {u"room 42b"_s, 6, TextRange{5, 3}},                 // numbers are word characters
        {u"café 👍🏽 x"_s, 5, std::nullopt},            // an emoji is not
        {u"e\u0301t\u00E9"_s, 1, TextRange{0, 4}},           // never inside a composed character
        {u"ok"_s, -1, std::nullopt},
        {u"ok"_s, 3, std::nullopt},
        {QString(), 0, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(keywordWordRange(c.text, c.index), c.word)
            << c.text.toStdString() << " @ " << c.index;
}
