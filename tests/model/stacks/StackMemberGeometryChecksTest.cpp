/*
 * Tests how a set of window frames is judged: whether it forms an even pile, which members have
 * left their resting frames, and which of them form the smaller, outlying group. Each function
 * takes its frames and id sets as arguments and returns a plain result, so the tests vary one
 * input at a time around a limit.
 */
#include "StackEntryTestSupport.h"
#include "model/stacks/StackMemberGeometryChecks.h"

#include <gtest/gtest.h>

namespace {

// Places each frame 400 below its top, so the given numbers are the upper edges. The width applies
// from the second frame on; the first stays at 300 as the reference.
QList<Rect> pileWithTops(const QList<double> &tops, double width = 300)
{
    QList<Rect> frames;
    for (double top : tops)
        frames.append({100, top - 400, frames.isEmpty() ? 300 : width, 400});
    return frames;
}

} // namespace

TEST(StackMemberGeometryChecksTest, UniformPiles)
{
    struct Case
    {
        QList<Rect> frames;
        bool pile;
    };
    // With 2 and 17 passed in, a step of 16.5 still passes and 16.4 does not. Steps of 20, 21.9
    // and 18.1 stay within 2 of the first step; 22.5 does not.
    const Case cases[] = {
        {pileWithTops({500}), false},
        {pileWithTops({500, 516.5}), true},
        {pileWithTops({500, 516.4}), false},
        {pileWithTops({500, 520, 541.9, 560}), true},
        {pileWithTops({500, 520, 542.5}), false},
        {pileWithTops({500, 520}, 298), true},
        {pileWithTops({500, 520}, 297.5), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(framesFormUniformPile(c.frames, 2, 17), c.pile) << c.frames.size();
}

TEST(StackMemberGeometryChecksTest, MovedMembers)
{
    const QHash<QUuid, Rect> rest{{A, {100, 100, 300, 300}}, {B, {100, 120, 300, 300}},
                                  {C, {100, 140, 300, 300}}, {D, {100, 160, 300, 300}}};
    // B hovers, lifted by 10 plus one point; C peeked out far away; D's window is gone.
    QHash<QUuid, Rect> now = rest;
    now[B] = {100, 131, 300, 300};
    now[C] = {900, 900, 300, 300};
    now.remove(D);
    // D is reported because it has no current frame. B is 11 above rest, exactly the lift plus the
    // tolerance, and C is excused as peeked out.
    EXPECT_EQ(membersMovedFromRest(rest, now, {C}, B, 10, 1), (QSet<QUuid>{D}));
    // B now sits 1.1 below rest; hovering excuses a rise, not a drop.
    now[B] = {100, 118.9, 300, 300};
    now[A] = {101, 101, 300, 300};
    EXPECT_EQ(membersMovedFromRest(rest, now, {C}, B, 10, 1), (QSet<QUuid>{B, D}));
    now[A] = {101.5, 100, 300, 300};
    EXPECT_EQ(membersMovedFromRest(rest, now, {C}, std::nullopt, 10, 1), (QSet<QUuid>{A, B, D}));
}

TEST(StackMemberGeometryChecksTest, OutlierGroups)
{
    const QSet<QUuid> three{A, B, C};
    const QSet<QUuid> four{A, B, C, D};
    EXPECT_EQ(outlierMemberGroup(three, {A}, {}), (QSet<QUuid>{A}));
    // Two of three are in the second set, so the group returned is the remaining one.
    EXPECT_EQ(outlierMemberGroup(three, {A, B}, {C}), (QSet<QUuid>{C}));
    EXPECT_EQ(outlierMemberGroup(three, {A, B}, {A, C}), (QSet<QUuid>{C}));
    // Two against two has no minority, so nothing is returned; the third set settles the same tie
    // in the next check.
    EXPECT_EQ(outlierMemberGroup(four, {A, B}, {}), QSet<QUuid>());
    EXPECT_EQ(outlierMemberGroup(four, {A, B}, {A}), (QSet<QUuid>{A}));
    EXPECT_EQ(outlierMemberGroup(three, three, {}), QSet<QUuid>());
    EXPECT_EQ(outlierMemberGroup({A}, {A}, {}), QSet<QUuid>());
}
