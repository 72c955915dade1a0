/*
 * Checks where a jot lies in a note's text and how many line breaks go before the next one, so
 * that it lands below the floating objects. The lowest bottom edge of the objects is estimated
 * first, then turned into a number of blank lines, and that number into the separator. Odd numbers
 * are tested along the way, since one object with a broken position must not spoil the result for
 * the others.
 */
#include "model/jots/FloatingObjectReach.h"
#include "model/jots/JotLayout.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

TEST(JotLayoutTest, ResolvingTheJotsRange)
{
    struct Case
    {
        const char *name;
        std::optional<TextRange> reported;
        QString jot;
        QString text;
        std::optional<TextRange> expected;
    };
    // A reported range is kept when it is not empty and ends within the text; its content is not
    // compared, as the jot "x" with the range 0 to 12 shows. Otherwise the jot is searched for
    // from the end, so "abc" in "abc abc" is found at 4.
    const QList<Case> cases{
        {"a range that fits is kept", TextRange{7, 5}, u"World"_s, u"Hello\n\nWorld"_s,
         TextRange{7, 5}},
        {"a range reaching the end exactly fits", TextRange{0, 12}, u"x"_s, u"Hello\n\nWorld"_s,
         TextRange{0, 12}},
        {"a stale range finds the last occurrence", TextRange{40, 3}, u"abc"_s, u"abc abc"_s,
         TextRange{4, 3}},
        {"an empty range searches", TextRange{0, 0}, u"b"_s, u"abc"_s, TextRange{1, 1}},
        {"no range searches, case-sensitively", std::nullopt, u"ABC"_s, u"abc"_s, std::nullopt},
        {"an empty jot is not found", std::nullopt, QString(), u"abc"_s, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JotLayout::resolveJotRange(c.reported, c.jot, c.text), c.expected);
    }
}

TEST(JotLayoutTest, BlankLinesBelowObjectsAndTheSeparator)
{
    // Frame 342 wide: content width 300; a divider at 500 reaches 524; the text ends at 40
    // with lines 20 high: (524 - 50) / 20 rounded up.
    NoteRecord record;
    record.frame = Rect(0, 0, 342, 480);
    FloatingDivider divider;
    divider.y = 500;
    record.floatingDividers.append(divider);
    const double bottom = FloatingObjectReach::lowestFloatingObjectBottom(record, 300);
    EXPECT_EQ(bottom, 524);
    const int lines = JotLayout::blankLinesFor(bottom, 40, 20);
    EXPECT_EQ(lines, 24);
    const JotLayout::JotText plain{u"jot"_s, false};
    // One break ends the line of text and 24 more make the blank lines, 25 together.
    EXPECT_EQ(JotLayout::separator(false, plain, false, lines), QString(25, u'\n'));

    // Rounding up would give one line for these 2 points, but so small a gap is let pass.
    EXPECT_EQ(JotLayout::blankLinesFor(52, 40, 20), 0) << "a gap of 2 points";
    EXPECT_EQ(JotLayout::blankLinesFor(0, 0, 20), 0);
    EXPECT_EQ(JotLayout::blankLinesFor(1e6, 0, 1), JotLayout::maximumBlankLines);
    // A line height that is not a number counts as 1: (100 - 10) / 1 = 90.
    EXPECT_EQ(JotLayout::blankLinesFor(100, 0, std::numeric_limits<double>::quiet_NaN()), 90);
    EXPECT_EQ(JotLayout::separator(false, plain, false, 0), u"\n\n"_s);
    // No blank lines and one give the same two breaks, so jots are at least one blank line apart.
    EXPECT_EQ(JotLayout::separator(false, plain, false, 1), u"\n\n"_s);
    // A single break here, however many lines are asked for. The same holds for the jot marked as
    // a list item below, and a true first argument leaves out the separator altogether.
    EXPECT_EQ(JotLayout::separator(false, plain, true, 30), u"\n"_s);
    EXPECT_EQ(JotLayout::separator(false, {u"2. x"_s, true}, false, 30), u"\n"_s);
    EXPECT_EQ(JotLayout::separator(true, plain, false, 30), QString());
}

TEST(JotLayoutTest, EstimatedBottomsOfObjects)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    NoteRecord record;
    EXPECT_EQ(FloatingObjectReach::lowestFloatingObjectBottom(record, 300), 0);

    FloatingImage image;
    image.y = 100;
    image.widthPoints = 200;
    image.naturalWidth = 400;
    image.naturalHeight = 300;
    record.floatingImages.append(image);
    // Drawn 200 wide, the 400 by 300 image is 150 high and ends at 250; the estimate adds 20 more.
    EXPECT_EQ(FloatingObjectReach::lowestFloatingObjectBottom(record, 300), 270);

    FloatingClicker clicker;
    clicker.y = 200;
    clicker.scale = nan; // counts as 1
    record.floatingClickers.append(clicker);
    EXPECT_EQ(FloatingObjectReach::lowestFloatingObjectBottom(record, 300), 310);

    // Positions that are not finite say nothing; far ones are held within reach.
    FloatingShape lost;
    lost.y = nan;
    record.floatingShapes.append(lost);
    FloatingShape endless;
    endless.y = inf;
    record.floatingShapes.append(endless);
    EXPECT_EQ(FloatingObjectReach::lowestFloatingObjectBottom(record, 300), 310);
    FloatingShape far;
    // Finite, so unlike the two above it counts, but it is cut to the farthest bottom. The number
    // of blank lines then stops at its own limit.
    far.y = 1e300;
    record.floatingShapes.append(far);
    EXPECT_EQ(FloatingObjectReach::lowestFloatingObjectBottom(record, 300),
              FloatingObjectReach::farthestBottom);
    EXPECT_EQ(FloatingObjectReach::blankLinesBelowFloatingObjects(record, AttributedText(u"a")),
              JotLayout::maximumBlankLines);
}
