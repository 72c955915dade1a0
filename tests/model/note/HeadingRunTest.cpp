/*
 * Checks heading runs from JSON to their use on a text: which keys a run needs, which levels are
 * collected from an attributed text, and when a run still fits a body. It also covers how a level
 * is inferred from a font when older notes recorded none.
 */
#include "JsonTestSupport.h"
#include "model/note/HeadingRun.h"
#include "model/richtext/AttributedText.h"

#include <gtest/gtest.h>

TEST(HeadingRunTest, ReadingNeedsEveryPlaceAndLevelKey)
{
    EXPECT_EQ(decoded<HeadingRun>(R"({"location": 3, "length": 4, "level": 2, "text": "Plan"})"),
              (HeadingRun{3, 4, 2, QStringLiteral("Plan")}));
    EXPECT_EQ(decoded<HeadingRun>(R"({"location": 3, "length": 4, "level": 2, "text": null})"),
              (HeadingRun{3, 4, 2, std::nullopt}));
    // A missing number, a level given as a string or a text that is a number each refuse the whole
    // run; a null text above reads as no text.
    for (const char *broken :
         {R"({"length": 4, "level": 2})", R"({"location": 3, "level": 2})",
          R"({"location": 3, "length": 4})", R"({"location": 3, "length": 4, "level": "2"})",
          R"({"location": 3, "length": 4, "level": 2, "text": 5})"})
        EXPECT_FALSE(Json<HeadingRun>::read(jsonValue(broken))) << broken;
    const QJsonObject written = encoded(HeadingRun{0, 5, 1, std::nullopt});
    EXPECT_FALSE(written.contains("text"));
}

TEST(HeadingRunTest, CollectingKeepsLevelsOneToThreeWithTheirText)
{
    // The attributes cover "Plan\n" (0 to 5), "body\n" (5 to 10) and "Note" (10 to 14). Level 5 is
    // out of range, so the middle line yields no run, and the first run keeps its line break.
    AttributedText text(QStringLiteral("Plan\nbody\nNote"));
    text.setAttribute(TextAttribute::HeadingLevel, qint64(1), 0, 5);
    text.setAttribute(TextAttribute::HeadingLevel, qint64(5), 5, 5);
    text.setAttribute(TextAttribute::HeadingLevel, qint64(3), 10, 4);
    EXPECT_EQ(HeadingRun::collect(text), (QList<HeadingRun>{{0, 5, 1, QStringLiteral("Plan\n")},
                                                            {10, 4, 3, QStringLiteral("Note")}}));
}

TEST(HeadingRunTest, RunsFitOnlyAnUnchangedRangeOfTheText)
{
    const QString body = QStringLiteral("plan ahead");
    EXPECT_FALSE((HeadingRun{0, 4, 1, QStringLiteral("Plan")}.appliesTo(body)));
    EXPECT_TRUE((HeadingRun{0, 4, 1, std::nullopt}.appliesTo(body)));
    // The body has 10 units, so 5 + 6 runs past its end. In the last run location + length would
    // overflow a qint64, so the range has to be checked without forming that sum.
    for (const HeadingRun &bad :
         {HeadingRun{0, 4, 0}, HeadingRun{0, 4, 4}, HeadingRun{-1, 4, 1}, HeadingRun{0, 0, 1},
          HeadingRun{5, 6, 1}, HeadingRun{std::numeric_limits<qint64>::max(), 1, 1}})
        EXPECT_FALSE(bad.appliesTo(body)) << bad.location << "+" << bad.length << " L" << bad.level;
}

TEST(HeadingRunTest, OldNotesInferLevelsFromBoldFontsOfAHeadingSize)
{
    struct Case
    {
        bool bold;
        double size;
        double base;
        std::optional<int> level;
    };
    // On a base of 14, the size 17.5 lies midway between level 3 (16) and level 2 (19) and matches
    // neither. Level 1 is 8 above a base of 14, 10 above 40 and 4 above 4, so neither one
    // difference nor one ratio fits all bases. A base of 0 gives no level.
    const Case cases[] = {
        {true, 22, 14, 1},   {true, 19, 14, 2}, {true, 16, 14, 3}, {true, 17.5, 14, {}},
        {false, 22, 14, {}}, {true, 50, 40, 1}, {true, 8, 4, 1},   {true, 22, 0, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HeadingRun::levelFromFont(c.bold, c.size, c.base), c.level)
            << c.size << " on " << c.base;
    EXPECT_EQ(HeadingRun::pointSize(1, std::numeric_limits<double>::infinity()),
              std::numeric_limits<double>::infinity());
    // The level must be stored as an integer; the double 2.0 is refused although its value is
    // whole.
    EXPECT_EQ(HeadingRun::levelFromAttribute(AttributeValue(qint64(2))), 2);
    EXPECT_EQ(HeadingRun::levelFromAttribute(AttributeValue(2.0)), std::nullopt);
    EXPECT_EQ(HeadingRun::levelFromAttribute(std::nullopt), std::nullopt);
}
