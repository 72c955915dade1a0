#include "HoverHitFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/hover/PileHover.h"
#include "windows/window/reach/NoteWindowTitleBand.h"

// Which member of a pile the pointer is on, from its strips and title bands.
class PileMemberHitTestsTest : public HoverHitFixture
{
protected:
    std::optional<QUuid> under(Point point)
    {
        return controller().pileHover().memberUnderPointer(*stack, point);
    }

    NoteStack *stack = nullptr;
};

TEST_F(PileMemberHitTestsTest, StripsAndColumnHeadsTitleBandsNameTheirMember)
{
    stack = startPile();
    // The front band spans 480 to 500; the cursor box hangs 22 points below the pointer.
    const struct
    {
        const char *where;
        Point point;
        std::optional<QUuid> member;
    } cases[] = {
        {"inside the front member's title band", {200, 490}, front.id},
        {"8 points below the front member's band", {200, 472}, front.id},
        {"12 points below it", {200, 468}, std::nullopt},
        {"8 points below the other column's head's band", {600, 472}, std::nullopt},
        {"just above that head's band", {600, 510}, head.id},
        {"on the middle member's strip", {200, 515}, middle.id},
        {"on the last tucked member's band: the handle strip", {200, 555}, back.id},
        {"far above the pile", {200, 700}, std::nullopt},
        {"nowhere at all", {qQNaN(), 490}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(under(c.point), c.member) << c.where;
}

TEST_F(PileMemberHitTestsTest, AWindowWithoutARecordedBandShowsThirtyPoints)
{
    stack = startPile();
    // 11 points below a 20-point band the pointer misses; below a 30-point one it is inside.
    const Point belowRecordedBand(200, 469);
    EXPECT_EQ(under(belowRecordedBand), std::nullopt);
    setNoteWindowTitleBandHeight(*desktop->window(front.id), std::nullopt);
    EXPECT_EQ(under(belowRecordedBand), front.id);
}

TEST_F(PileMemberHitTestsTest, AMemberInFlightIsFoundWhereItStandsAndWhereItWillRest)
{
    stack = startPile();
    placeWindow(head.id, {900, 100, 300, 400});
    EXPECT_EQ(under({1000, 490}), head.id);
    EXPECT_EQ(under({600, 490}), head.id);
}

TEST_F(PileMemberHitTestsTest, ABuriedBandNoStripCoversIsNoHitButTheBuriedBandTestFindsIt)
{
    // Compressed, the pile has no member strips and its handle covers the last tucked
    // member's column only; the middle member stands behind the head at the right.
    middle.frame = {500, 130, 300, 400};
    stack = startPile();
    stack->isCompressed = true;
    const Point highOnMiddlesBand(600, 526);
    EXPECT_EQ(under(highOnMiddlesBand), std::nullopt);
    EXPECT_EQ(controller().pileHover().buriedTitleBandMember(*stack, false, highOnMiddlesBand),
              middle.id);
    EXPECT_EQ(controller().pileHover().buriedTitleBandMember(*stack, true, highOnMiddlesBand),
              middle.id);
    // The deepest band reaches 7 points above its member; elsewhere the last tucked member.
    EXPECT_EQ(controller().pileHover().buriedTitleBandMember(*stack, false, {200, 575}), back.id);
    EXPECT_EQ(controller().pileHover().buriedTitleBandMember(*stack, false, {600, 535}), middle.id);
    EXPECT_EQ(controller().pileHover().buriedTitleBandMember(*stack, false, {600, 300}), back.id);

    stack->peekedOutIDs = stack->orderedNoteIDs;
    EXPECT_EQ(controller().pileHover().buriedTitleBandMember(*stack, false, {600, 300}),
              std::nullopt);
}

TEST_F(PileMemberHitTestsTest, AColumnHeadIsTheFirstMemberOfItsColumnInStackOrder)
{
    stack = startPile();
    EXPECT_TRUE(controller().pileHover().isColumnHeadMember(front.id, *stack));
    EXPECT_TRUE(controller().pileHover().isColumnHeadMember(head.id, *stack));
    EXPECT_FALSE(controller().pileHover().isColumnHeadMember(middle.id, *stack));
    EXPECT_FALSE(controller().pileHover().isColumnHeadMember(QUuid::createUuid(), *stack));

    // The front member peeked out: the middle one heads the column now.
    stack->peekedOutIDs = {front.id};
    EXPECT_TRUE(controller().pileHover().isColumnHeadMember(middle.id, *stack));
    EXPECT_FALSE(controller().pileHover().isColumnHeadMember(front.id, *stack));

    const QList<std::pair<QUuid, Rect>> column = {{back.id, back.frame}, {middle.id, middle.frame}};
    EXPECT_EQ(controller().pileHover().firstMemberInColumn(column, *stack), middle.id);
    EXPECT_EQ(controller().pileHover().firstMemberInColumn({}, *stack), std::nullopt);
}
