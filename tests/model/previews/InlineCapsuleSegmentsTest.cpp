/*
 * Checks how body lines are grouped for display: a line that holds a capsule becomes a segment of
 * its own, and neighbouring plain lines are merged into one text segment. Ranges are half-open,
 * and a separate function holds a requested range to the lines that exist.
 */
#include "model/previews/InlineCapsuleSegments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class InlineCapsuleSegmentsTest : public ::testing::Test
{
protected:
    using Segment = InlineCapsuleSegments::Segment;
    using TextLines = InlineCapsuleSegments::TextLines;
    using CapsuleLine = InlineCapsuleSegments::CapsuleLine;

    // Six plans: lines 2 and 3 hold a reminder, line 5 only text.
    static QList<FanInlineReminderLinePlan> sixLines()
    {
        QList<FanInlineReminderLinePlan> plans;
        for (int i = 0; i < 6; ++i)
            plans.append({i, {u"line %1"_s.arg(i)}});
        plans[2].parts = {u"call "_s, FanInlineReminderPreview{QUuid::createUuid(), u"Mum"_s}};
        plans[3].parts = {FanInlineTallyPreview{QUuid::createUuid(), 3}};
        return plans;
    }
    static Segment text(qsizetype first, qsizetype end) { return TextLines{{first, end}}; }
};

TEST_F(InlineCapsuleSegmentsTest, CapsuleLinesStandAloneBetweenRunsOfPlainLines)
{
    // Built once and reused in the expected rows, because a second call would create other random
    // ids.
    const QList<FanInlineReminderLinePlan> plans = sixLines();
    const Segment row2 = CapsuleLine{plans[2]};
    const Segment row3 = CapsuleLine{plans[3]};
    // An empty range gives no segments, not a text segment without lines.
    const struct
    {
        CardBodyLineRange range;
        QList<Segment> expected;
    } cases[] = {
        {{0, 6}, {text(0, 2), row2, row3, text(4, 6)}},
        {{2, 4}, {row2, row3}},
        {{3, 5}, {row3, text(4, 5)}},
        {{4, 6}, {text(4, 6)}},
        {{3, 3}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InlineCapsuleSegments::capsuleSegments(plans, c.range), c.expected)
            << c.range.first << "..." << c.range.end;
}

TEST_F(InlineCapsuleSegmentsTest, LinesPastThePlansArePlain)
{
    QList<FanInlineReminderLinePlan> plans = sixLines();
    plans.resize(3);
    EXPECT_EQ(InlineCapsuleSegments::capsuleSegments(plans, {0, 6}),
              (QList<Segment>{text(0, 2), CapsuleLine{plans[2]}, text(3, 6)}));
    EXPECT_EQ(InlineCapsuleSegments::capsuleSegments({}, {0, 6}), QList<Segment>{text(0, 6)});
}

TEST_F(InlineCapsuleSegmentsTest, RangesAreHeldToTheLines)
{
    // No range means all lines. An end before its start is raised to the start, so 4 to 1 becomes
    // the empty 4 to 4.
    const struct
    {
        std::optional<CardBodyLineRange> range;
        CardBodyLineRange expected;
    } cases[] = {
        {std::nullopt, {0, 6}}, {{{-3, 2}}, {0, 2}}, {{{4, 99}}, {4, 6}},
        {{{5, 5}}, {5, 5}},     {{{7, 9}}, {6, 6}},  {{{4, 1}}, {4, 4}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InlineCapsuleSegments::clampedRange(c.range, 6), c.expected);
}
