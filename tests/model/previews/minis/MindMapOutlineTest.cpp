/*
 * Checks how outline lines of a mind map become indented rows, and how the ideas left out are
 * counted. MindMapOutline::rows reads the leading spaces of each line, removes the marker after
 * them and pairs the row with the tint at the same index.
 */
#include "model/objects/FloatingMindMap.h"
#include "model/previews/minis/MindMapOutline.h"

#include <gtest/gtest.h>

TEST(MindMapOutlineTest, RowsIndentByWholeLevelsAndDropTheMarker)
{
    // Two spaces make one level of 10, and an odd space is ignored: 3 spaces still give 10 and 4
    // give 20. Two characters are dropped after the indent whatever they are, so -x leaves nothing
    // and a single dash is no error.
    const QList<MindMapOutlineRow> rows = MindMapOutline::rows(
        {"- A", "  - B", "   - C", "    - D", "- ", "-", "", "  -x"}, {});
    const QList<MindMapOutlineRow> expected = {
        {0, "A", std::nullopt, true},  {10, "B", std::nullopt, false},
        {10, "C", std::nullopt, false}, {20, "D", std::nullopt, false},
        {0, "", std::nullopt, false},  {0, "", std::nullopt, false},
        {0, "", std::nullopt, false},  {10, "", std::nullopt, false},
    };
    EXPECT_EQ(rows, expected);
}

TEST(MindMapOutlineTest, MarkerIsTwoWholeCharacters)
{
    // The emoji takes two UTF-16 units but counts as one character. Dropping two units would leave
    // a space before idea.
    const QString line = QStringLiteral("  \U0001F642 idea");
    EXPECT_EQ(MindMapOutline::rows({line}, {}).front().text, QStringLiteral("idea"));
}

TEST(MindMapOutlineTest, TintsGoByPositionAndMissingOnesAreNone)
{
    const QList<std::optional<MindMapNodeTint>> tints = {MindMapNodeTint::rose, std::nullopt,
                                                         MindMapNodeTint::sky};
    // There may be more tints than rows, and the surplus is ignored; with four rows below, the
    // last finds no tint and must not read past the list.
    const QList<MindMapOutlineRow> fewer = MindMapOutline::rows({"- A", "  - B"}, tints);
    EXPECT_EQ(fewer.at(0).tint, MindMapNodeTint::rose);
    EXPECT_EQ(fewer.at(1).tint, std::nullopt);
    const QList<MindMapOutlineRow> more =
        MindMapOutline::rows({"- A", "  - B", "  - C", "  - D"}, tints);
    EXPECT_EQ(more.at(2).tint, MindMapNodeTint::sky);
    EXPECT_EQ(more.at(3).tint, std::nullopt);
}

TEST(MindMapOutlineTest, FurtherIdeasCountNeverGoesBelowZero)
{
    // The first argument is the total and the second the number shown, so 12 and 5 leave 7. A
    // total below the shown number gives 0, for which there is no text.
    EXPECT_EQ(MindMapOutline::furtherIdeas(12, 5), 7);
    EXPECT_EQ(MindMapOutline::furtherIdeasText(7), QStringLiteral("+7"));
    EXPECT_EQ(MindMapOutline::furtherIdeas(12, 12), 0);
    EXPECT_EQ(MindMapOutline::furtherIdeas(2, 3), 0);
    EXPECT_EQ(MindMapOutline::furtherIdeasText(0), std::nullopt);
}
