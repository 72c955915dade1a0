/*
 * Drives a drag controller through its setters and checks the scene that draggedCardScene derives
 * from it and from a list of items. The fixture gives the controller an order and a frame for each
 * card. A test then begins a drag, builds the scene and compares the primary card, its slot, the
 * layers behind it and the badge. The scene depends on the controller's state at the moment of the
 * call, so it is built again after each change.
 */
#include "library/cards/LibraryCardDragController.h"
#include "library/window/DraggedCardScene.h"

#include <gtest/gtest.h>

namespace {

// The number fills the first field and 0x5c the last byte, so equal numbers give equal ids and
// even 0 would not give a null id.
QUuid sceneId(int n)
{
    return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x5c);
}

LibraryItem sceneItem(int n)
{
    LibraryItem item;
    item.id = sceneId(n);
    item.title = QStringLiteral("Note %1").arg(n);
    return item;
}

} // namespace

// Items 1 to 5 in one row of 100-point slots.
class DraggedCardSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QHash<QUuid, Rect> frames;
        for (int n = 1; n <= 5; ++n) {
            order.append(sceneId(n));
            items.append(sceneItem(n));
            // Note 2, for example, sits at x 200 and y 200, 90 wide and 120 high, which leaves a
            // gap of 10 before note 3.
            frames.insert(sceneId(n), {100.0 * n, 200, 90, 120});
        }
        controller.setOrderedIds(order);
        controller.setCardFrames(frames);
    }
    // Keeps the order of the numbers, so comparing with its result checks the sequence as well as
    // the members.
    QList<QUuid> ids(std::initializer_list<int> numbers) const
    {
        QList<QUuid> result;
        for (int n : numbers)
            result.append(sceneId(n));
        return result;
    }

    LibraryCardDragController controller;
    QList<QUuid> order;
    // Note n is at index n - 1, which removeAt(1) relies on below to take out note 2.
    QList<LibraryItem> items;
};

TEST_F(DraggedCardSceneTest, TheCarriedCardsFanOutBehindTheDraggedOneAndTheBadgeCountsThem)
{
    struct Case
    {
        const char *name;
        // Set after beginDrag, so it can name a card outside the payload. The payload {3, 4} is
        // then ignored and note 2 travels alone.
        int dragged;
        int begunBy; // the card whose drag made the payload
        std::initializer_list<int> selection;
        std::initializer_list<int> removedItems;
        // The dragged card leads and the rest of the payload follows in order: dragging 3 out of
        // {1, 3} gives {3, 1}.
        std::initializer_list<int> stacked;
        // At most two layers in these rows, however many cards are carried. A card without an item
        // is skipped here but still counts in the stack and the badge: with item 2 gone, only 3
        // trails while the badge stays 3.
        std::initializer_list<int> trailing;
        // The size of the stack, or 0 when a single card is carried.
        qsizetype badge;
    };
    const Case cases[] = {
        {"one note", 2, 2, {2}, {}, {2}, {}, 0},
        {"a payload without the dragged card", 2, 3, {3, 4}, {}, {2}, {}, 0},
        {"two notes", 3, 3, {1, 3}, {}, {3, 1}, {1}, 2},
        {"five notes", 3, 3, {1, 2, 3, 4, 5}, {}, {3, 1, 2, 4, 5}, {1, 2}, 5},
        {"a carried note without an item", 1, 1, {1, 2, 3}, {2}, {1, 2, 3}, {3}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, so items removed for one row are back for the next.
        QList<LibraryItem> shown = items;
        for (int n : c.removedItems)
            shown.removeIf([&](const LibraryItem &item) { return item.id == sceneId(n); });
        controller.beginDrag(sceneId(c.begunBy), ids(c.selection));
        controller.setDraggedNoteId(sceneId(c.dragged));
        const auto scene = draggedCardScene(controller, shown);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->primary.id, sceneId(c.dragged));
        EXPECT_EQ(scene->slot, controller.cardFrames().value(sceneId(c.dragged)));
        EXPECT_FALSE(scene->dropping);
        EXPECT_EQ(scene->stacked, ids(c.stacked));
        EXPECT_EQ(scene->badgeCount, c.badge);
        QList<QUuid> trailing;
        for (const DraggedCardLayer &layer : scene->trailing)
            trailing.append(layer.item.id);
        EXPECT_EQ(trailing, ids(c.trailing));
        // The rows share one controller, so each drag ends before the next begins.
        controller.endDrag();
    }
}

TEST_F(DraggedCardSceneTest, TrailingCardsShrinkTurnAndShiftByDepth)
{
    controller.beginDrag(sceneId(1), ids({1, 2, 3}));
    const auto scene = draggedCardScene(controller, items);
    ASSERT_TRUE(scene);
    // Stops here on a wrong count, because the next lines index both layers.
    ASSERT_EQ(scene->trailing.size(), 2);
    const DraggedCardLayer &first = scene->trailing[0];
    const DraggedCardLayer &second = scene->trailing[1];
    EXPECT_EQ(first.depth, 0);
    // Each step of depth takes off another 0.04 and moves the card by another (8, 10): depth 0
    // gives 0.96 and (8, 10), depth 1 gives 0.92 and (16, 20). The turn changes direction instead
    // of growing.
    EXPECT_DOUBLE_EQ(first.scale, 0.96);
    EXPECT_DOUBLE_EQ(first.rotationDegrees, 2.4); // clockwise
    EXPECT_EQ(first.offset, (Size{8, 10}));
    EXPECT_EQ(second.depth, 1);
    EXPECT_DOUBLE_EQ(second.scale, 0.92);
    EXPECT_DOUBLE_EQ(second.rotationDegrees, -2.2);
    EXPECT_EQ(second.offset, (Size{16, 20}));
}

TEST_F(DraggedCardSceneTest, NothingShowsWithoutADragAnItemOrASlot)
{
    EXPECT_FALSE(draggedCardScene(controller, items)); // at rest

    controller.beginDrag(sceneId(2), ids({2}));
    QList<LibraryItem> withoutTwo = items;
    // Index 1 holds note 2, the dragged one.
    withoutTwo.removeAt(1);
    EXPECT_FALSE(draggedCardScene(controller, withoutTwo));

    QHash<QUuid, Rect> frames = controller.cardFrames();
    frames.remove(sceneId(2));
    controller.setCardFrames(frames);
    // The item is present again here, so the missing frame alone hides the scene.
    EXPECT_FALSE(draggedCardScene(controller, items));
    controller.setFrozenDragSlot(Rect{10, 20, 90, 120}); // a frozen slot stands in
    EXPECT_EQ(draggedCardScene(controller, items)->slot, (Rect{10, 20, 90, 120}));
}

TEST_F(DraggedCardSceneTest, ASettlingDropStillShowsItsCardFlat)
{
    // The payload made here outlives the change from dragged to dropping below, which is why the
    // badge still counts 2.
    controller.beginDrag(sceneId(4), ids({4, 5}));
    controller.setDroppingNoteId(sceneId(4));
    // With no dragged note left, the primary card has to come from the dropping one.
    controller.setDraggedNoteId(std::nullopt);
    const auto scene = draggedCardScene(controller, items);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->primary.id, sceneId(4));
    EXPECT_TRUE(scene->dropping);
    EXPECT_EQ(scene->badgeCount, 2);

    // The first argument puts the card over the sidebar and the second says it is dropping. A drop
    // is back at full size with no shadow, so it can settle into its slot without a jump.
    const DraggedCardLift flat = draggedCardLift(false, true);
    EXPECT_DOUBLE_EQ(flat.scale, 1.0);
    EXPECT_DOUBLE_EQ(flat.shadowOpacity, 0);
    const DraggedCardLift lifted = draggedCardLift(false, false);
    EXPECT_DOUBLE_EQ(lifted.scale, 1.04);
    EXPECT_DOUBLE_EQ(lifted.shadowOpacity, 0.4);
    EXPECT_DOUBLE_EQ(lifted.shadowRadius, 26);
    const DraggedCardLift overSidebar = draggedCardLift(true, false);
    EXPECT_DOUBLE_EQ(overSidebar.scale, 0.9);
    EXPECT_DOUBLE_EQ(overSidebar.opacity, 0.5);
    EXPECT_DOUBLE_EQ(overSidebar.shadowOpacity, 0.2);
}
