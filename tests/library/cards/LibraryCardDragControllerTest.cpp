/*
 * Exercises the drag state without a pointer: a test names the dragged card and its target
 * directly and reads back the payload, the gap between cards, the hit under a point and the
 * signals sent. The order, frames and reorder flag go in first, since the gap is worked out from
 * them together with the dragged and hovered cards, and it is worked out again when frames or the
 * flag change. The last part checks that a signal means a real change.
 */
#include "library/cards/LibraryCardDragController.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QUuid dragTestA = QUuid::fromString(u"0000000a-0000-0000-0000-000000000000"_qs);
const QUuid dragTestB = QUuid::fromString(u"0000000b-0000-0000-0000-000000000000"_qs);
const QUuid dragTestC = QUuid::fromString(u"0000000c-0000-0000-0000-000000000000"_qs);
const QUuid dragTestD = QUuid::fromString(u"0000000d-0000-0000-0000-000000000000"_qs);
const QUuid dragTestE = QUuid::fromString(u"0000000e-0000-0000-0000-000000000000"_qs);
const LibrarySection dragTestFolder =
    LibrarySection::folder(QUuid::fromString(u"000000f0-0000-0000-0000-000000000000"_qs));

} // namespace

// Five 100-point cards in three columns with 10-point gaps:  A B C
//                                                            D E
// and a sidebar to the left whose Unfiled row reaches over card A's left edge.
class LibraryCardDragControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller.setOrderedIds({dragTestA, dragTestB, dragTestC, dragTestD, dragTestE});
        controller.setCardFrames({{dragTestA, {0, 0, 100, 100}},
                                  {dragTestB, {110, 0, 100, 100}},
                                  {dragTestC, {220, 0, 100, 100}},
                                  {dragTestD, {0, 110, 100, 100}},
                                  {dragTestE, {110, 110, 100, 100}}});
        // The folder row covers x -200 to -20 and y 0 to 30. Unfiled covers y 30 to 60 and runs on
        // to x 20, so it overlaps the first 20 points of card A.
        controller.setFolderFrames({{dragTestFolder, {-200, 0, 180, 30}},
                                    {LibrarySection::Kind::unfiled, {-200, 30, 220, 30}}});
        controller.setReorderEnabled(true);
    }

    // Every signal the controller and its two models give.
    std::vector<std::unique_ptr<QSignalSpy>> spyEverySignal()
    {
        // The position in this list is the link to expectedCounts in the end-of-drag test, so a
        // new spy needs a count at the same place. A spy counts from its creation, which makes the
        // moment of the call matter.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const auto spy = [&](auto *sender, auto signal) {
            spies.push_back(std::make_unique<QSignalSpy>(sender, signal));
        };
        using C = LibraryCardDragController;
        spy(&controller, &C::draggedNoteIdChanged);
        spy(&controller, &C::droppingNoteIdChanged);
        spy(&controller, &C::justDroppedIdChanged);
        spy(&controller, &C::hoveredFolderChanged);
        spy(&controller, &C::overSidebarChanged);
        spy(&controller, &C::topChromeInsetChanged);
        spy(&controller.accordion(), &DragAccordionModel::changed);
        spy(&controller.offsetModel(), &DragOffsetModel::offsetChanged);
        return spies;
    }

    LibraryCardDragController controller;
};

TEST_F(LibraryCardDragControllerTest, TheGapSlidesEachCardOntoTheSlotItWillTake)
{
    controller.beginDrag(dragTestB, {dragTestB});
    QSignalSpy gapChanged(&controller.accordion(), &DragAccordionModel::changed);

    controller.hoverCard(dragTestD); // A C D B E: C takes B's slot, D takes C's
    EXPECT_EQ(controller.accordion().hoveredCardId(), dragTestD);
    // C goes from x 220 to B's 110, an offset of -110. D goes from (0, 110) to C's (220, 0), an
    // offset of {220, -110}. The carried B gets no entry, and E keeps its place and gets none
    // either.
    const QHash<QUuid, Size> expected{{dragTestC, {-110, 0}}, {dragTestD, {220, -110}}};
    EXPECT_EQ(controller.accordion().cellOffsets(), expected);
    // The new target and both offsets arrive as a single report, so a listener does not see one
    // without the other.
    EXPECT_EQ(gapChanged.count(), 1);

    controller.hoverCard(dragTestD);
    controller.refreshAccordion();
    EXPECT_EQ(gapChanged.count(), 1) << "an unchanged gap is not reported again";

    // A card whose new slot has no frame yet stays put; the frame's arrival opens its gap.
    QHash<QUuid, Rect> frames = controller.cardFrames();
    frames.remove(dragTestC);
    // No new hover follows: setting the frames alone must work the gap out again, here and when
    // C's frame returns.
    controller.setCardFrames(frames);
    EXPECT_EQ(controller.accordion().cellOffsets(), (QHash<QUuid, Size>{}))
        << "C lacks its own frame and D its holder's";
    frames.insert(dragTestC, {220, 0, 100, 100});
    controller.setCardFrames(frames);
    EXPECT_EQ(controller.accordion().cellOffsets(), expected);
}

TEST_F(LibraryCardDragControllerTest, NoGapWithoutAPlanADragOrReordering)
{
    controller.beginDrag(dragTestB, {dragTestB, dragTestC});
    // Dropping a block onto one of its own cards gives no plan, so there is a target but nothing
    // moves aside.
    controller.hoverCard(dragTestC); // inside the carried block
    EXPECT_TRUE(controller.accordion().cellOffsets().isEmpty());
    EXPECT_TRUE(controller.accordionOffsets(std::nullopt).isEmpty());

    controller.hoverCard(dragTestE);
    EXPECT_FALSE(controller.accordion().cellOffsets().isEmpty());
    controller.setReorderEnabled(false);
    EXPECT_TRUE(controller.accordion().cellOffsets().isEmpty()) << "the gap closes at once";
    // With reordering off, cards are no longer hit even when the point is inside one, while
    // sidebar rows still are, so filing into a folder keeps working.
    EXPECT_EQ(controller.hitTest({160, 160}), CardDropHit::nothing()) << "inside card E";
    EXPECT_EQ(controller.hitTest({-100, 10}), CardDropHit::onFolder(dragTestFolder));

    // Turned on again so that the missing drag alone accounts for the empty result.
    controller.setReorderEnabled(true);
    controller.setDraggedNoteId(std::nullopt);
    EXPECT_TRUE(controller.accordionOffsets(dragTestE).isEmpty());
}

TEST_F(LibraryCardDragControllerTest, BeginDragCarriesTheSelectionInGridOrder)
{
    controller.beginDrag(dragTestD, {dragTestE, dragTestD, dragTestA});
    EXPECT_EQ(controller.draggedNoteId(), dragTestD);
    // The selection is a set without order. The payload takes its order from setOrderedIds, giving
    // A, D, E although D is the card held.
    EXPECT_EQ(controller.draggedPayloadIds(), (QList<QUuid>{dragTestA, dragTestD, dragTestE}));
    EXPECT_TRUE(controller.isInDragPayload(dragTestA));
    EXPECT_FALSE(controller.isInDragPayload(dragTestB));

    // Restarted with a card outside the selection: that card travels alone.
    controller.beginDrag(dragTestB, {dragTestA, dragTestC});
    EXPECT_EQ(controller.draggedPayloadIds(), QList<QUuid>{dragTestB});
    EXPECT_FALSE(controller.isInDragPayload(dragTestA));

    // Still hidden while the dropped image settles, shown again once at rest.
    controller.setDroppingNoteId(dragTestB);
    controller.setDraggedNoteId(std::nullopt);
    EXPECT_TRUE(controller.isInDragPayload(dragTestB));
    controller.endDrag();
    EXPECT_FALSE(controller.isInDragPayload(dragTestB));
}

TEST_F(LibraryCardDragControllerTest, HitTestFindsRowsThenSlotsThenNearSlots)
{
    controller.beginDrag(dragTestB, {dragTestB});
    struct Case
    {
        Point point;
        CardDropHit expected;
        const char *why;
    };
    // Frames include their left and top edges but not the right and bottom ones. Outside every
    // slot, the nearest one within 16 points answers: C ends at 320, so 336 still hits and 336.5
    // does not. At x 105, D and E are both 5 away and the earlier card wins. Over the carried B, A
    // and C are each 60 away, so nothing is hit.
    const Case cases[] = {
        {{50, 50}, CardDropHit::onCard(dragTestA), "inside A"},
        {{10, 40}, CardDropHit::onFolder(LibrarySection::Kind::unfiled), "row over card A"},
        {{10, 60}, CardDropHit::onCard(dragTestA), "a row's bottom edge is outside it"},
        {{-30, 10}, CardDropHit::onFolder(dragTestFolder), "first row"},
        {{160, 50}, CardDropHit::nothing(), "inside the carried B, others too far"},
        {{105, 155}, CardDropHit::onCard(dragTestD), "gap between D and E: a tie, D first"},
        {{106, 155}, CardDropHit::onCard(dragTestE), "gap, nearer E"},
        {{100, 160}, CardDropHit::onCard(dragTestD), "D's right edge is outside, D nearest"},
        {{110, 160}, CardDropHit::onCard(dragTestE), "E's left edge is inside"},
        {{336, 50}, CardDropHit::onCard(dragTestC), "16 past C's right edge"},
        {{336.5, 50}, CardDropHit::nothing(), "just beyond"},
        {{270, 226}, CardDropHit::nothing(), "below C, past its grown frame"},
        {{qQNaN(), 50}, CardDropHit::nothing(), "no point"},
    };
    for (const Case &c : cases) {
        const CardDropHit hit = controller.hitTest(c.point);
        EXPECT_TRUE(hit == c.expected)
            << c.why << ": kind " << int(hit.kind) << " card " << hit.card.toString().toStdString();
    }
}

TEST_F(LibraryCardDragControllerTest, EndDragReturnsEverythingToRestReportingOnlyChanges)
{
    auto idle = spyEverySignal();
    // Nothing is in progress, so ending must be silent: a reset to the value already held is not a
    // change.
    controller.endDrag();
    for (const auto &spy : idle)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();

    controller.beginDrag(dragTestB, {dragTestB, dragTestC});
    controller.hoverCard(dragTestE);
    controller.offsetModel().setOffset({30, 40});
    controller.setHoveredFolder(dragTestFolder);
    controller.setOverSidebar(true);
    controller.setDroppingNoteId(dragTestB);
    controller.setFrozenDragSlot(Rect(110, 0, 100, 100));
    controller.setJustDroppedId(dragTestB);

    // Created after the setup above, so the counts cover endDrag alone and not the signals sent
    // while the drag was built.
    auto busy = spyEverySignal();
    controller.endDrag();
    EXPECT_EQ(controller.draggedNoteId(), std::nullopt);
    EXPECT_TRUE(controller.draggedPayloadIds().isEmpty());
    EXPECT_EQ(controller.droppingNoteId(), std::nullopt);
    EXPECT_EQ(controller.hoveredFolder(), std::nullopt);
    EXPECT_FALSE(controller.overSidebar());
    EXPECT_EQ(controller.offsetModel().offset(), Size{});
    EXPECT_EQ(controller.frozenDragSlot(), std::nullopt);
    EXPECT_EQ(controller.accordion().hoveredCardId(), std::nullopt);
    EXPECT_TRUE(controller.accordion().cellOffsets().isEmpty());
    EXPECT_EQ(controller.justDroppedId(), dragTestB) << "its forced hover ends it";
    // Each changed field reports once; the last dropped card and the inset stay silent.
    const std::vector<int> expectedCounts{1, 1, 0, 1, 1, 0, 1, 1};
    for (size_t k = 0; k < busy.size(); ++k)
        EXPECT_EQ(busy[k]->count(), expectedCounts[k]) << busy[k]->signal().toStdString();
}

TEST(DragAccordionModel, ReportsOnlyARealChange)
{
    DragAccordionModel accordion;
    QSignalSpy changed(&accordion, &DragAccordionModel::changed);
    const QUuid card = QUuid::fromString(u"00000001-0000-0000-0000-000000000000"_qs);

    // A new model has no target and no offsets, so this update repeats what it holds and must stay
    // silent.
    accordion.update(std::nullopt, {});
    EXPECT_EQ(changed.count(), 0);
    accordion.update(card, {});
    EXPECT_EQ(changed.count(), 1) << "a new target alone is a change";
    accordion.update(card, {{card, {0, 1}}});
    accordion.update(card, {{card, {0, 1}}});
    // Of the two equal updates above, the first adds an offset and reports, and the second does
    // not.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(accordion.cellOffsets().value(card), (Size{0, 1}));
}
