/*
 * Drives a toolbar row of six icons with synthetic mouse events and accessibility actions, and
 * checks the slot arithmetic on its own first. A drag runs press, moveTo, release; the row reports
 * a new order through onCommit, and the fixture records it and hands it back with setIcons, so
 * later checks see the reordered row. Slides run on a manual scheduler, so a test calls settle
 * before it reads offsets in the middle of a drag.
 */
#include "TestSupport.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/toolbar/DraggableToolbarIcon.h"
#include "widgets/toolbar/ToolbarReorderRow.h"

#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <memory>

namespace {

using Icon = NoteToolbarIcon;

// An icon's position here is its starting slot, from Favorite in 0 to NewNote in 5.
const QList<Icon> sixIcons = {Icon::Favorite, Icon::Mic,    Icon::Reminders,
                              Icon::Lock,     Icon::Folder, Icon::NewNote};

class ToolbarReorderRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        row = std::make_unique<ToolbarReorderRow>(scheduler, [this](Icon icon) {
            // The number in the accessible text is the icon's enum value, which does not change
            // when the row is reordered.
            return ToolbarReorderRow::IconConfig{QStringLiteral("star"), std::nullopt,
                                                 QStringLiteral("Icon %1").arg(int(icon)),
                                                 [this, icon] { taps.append(icon); }};
        });
        row->onCommit = [this](const QList<Icon> &order) {
            commits.append(order);
            row->setIcons(order);
        };
        row->setIcons(sixIcons);
        row->resize(row->sizeHint());
        row->show();
    }

    // Mouse events straight to the icon, by the pointer's travel from where it was pressed.
    void send(DraggableToolbarIcon *icon, QEvent::Type type, double travel)
    {
        // Travel is measured in global coordinates, so it stays correct even when the icon itself
        // moves under the pointer.
        const QPointF global = pressedAt + QPointF(travel, 0);
        // Qt leaves the released button out of the held buttons of a release event, so none are
        // held then.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                         : Qt::LeftButton;
        QMouseEvent event(type, icon->mapFromGlobal(global), global, Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(icon, &event);
    }
    void press(DraggableToolbarIcon *icon)
    {
        // Set before the press is sent, because send works out every position from it.
        pressedAt = icon->mapToGlobal(QPointF(12, 12));
        send(icon, QEvent::MouseButtonPress, 0);
    }
    void moveTo(DraggableToolbarIcon *icon, double travel)
    {
        send(icon, QEvent::MouseMove, travel);
    }
    void release(DraggableToolbarIcon *icon, double travel)
    {
        send(icon, QEvent::MouseButtonRelease, travel);
    }
    void settle() { scheduler.advanceSeconds(1); }

    // Declared before the row that is built with it, so it is destroyed after the row.
    ManualScheduler scheduler;
    std::unique_ptr<ToolbarReorderRow> row;
    QList<QList<Icon>> commits;
    QList<Icon> taps;
    QPointF pressedAt;
};

// Slots are 30 apart, so the slot changes at half of that. A travel of 45 is 1.5 slots and gives
// 2, and 75 is 2.5 slots and gives 3, where rounding halves to even would give 2. From slot 3, -15
// is half a slot left and gives 2.
TEST(ToolbarReorderRules, SlotsRoundHalvesAwayFromZeroWithinTheRow)
{
    const struct
    {
        double translation;
        int slotIndex;
        int expected;
    } cases[] = {
        {14.9, 0, 0}, {15, 0, 1},  {45, 0, 2},   {75, 0, 3},   {100, 0, 3}, {150, 0, 5},
        {400, 0, 5},  {-15, 3, 2}, {-14.9, 3, 3}, {-200, 3, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToolbarReorderState::slotFor(c.translation, c.slotIndex, 6), c.expected)
            << c.translation << " from " << c.slotIndex;
    // The limit is the room left on that side: five slots right of slot 0 is 150, two slots left
    // of slot 2 is -60, and slot 5 has nothing to its right.
    EXPECT_EQ(ToolbarReorderState::clampedTranslation(400, 0, 6), 150);
    EXPECT_EQ(ToolbarReorderState::clampedTranslation(-400, 2, 6), -60);
    EXPECT_EQ(ToolbarReorderState::clampedTranslation(10, 5, 6), 0);
}

TEST_F(ToolbarReorderRowTest, DraggingTheFirstIconRightOpensGapsAndLandsInSlotThree)
{
    DraggableToolbarIcon *first = row->iconView(Icon::Favorite);
    press(first);
    moveTo(first, 4); // inside the slop: still a click
    EXPECT_FALSE(row->dragState().isDragging());

    QList<int> projected;
    // Each pair sits on either side of a half slot. The loop dereferences projectedSlot, so the
    // first travel must already be past the slop.
    for (double travel : {14, 15, 44, 45, 74, 75}) {
        moveTo(first, travel);
        projected.append(*row->dragState().projectedSlot);
    }
    EXPECT_EQ(projected, (QList<int>{0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(row->dragState().draggingIcon, Icon::Favorite);
    moveTo(first, 400);
    EXPECT_EQ(first->dragTranslation(), 150); // five slots at most
    // 100 is 3.33 slots, which rounds to slot 3.
    moveTo(first, 100);
    settle();
    // Icons 1 to 3 slid left into the space the dragged one left; 4 and 5 stayed.
    for (Icon icon : {Icon::Mic, Icon::Reminders, Icon::Lock})
        EXPECT_EQ(row->iconOffset(icon), -30) << int(icon);
    for (Icon icon : {Icon::Folder, Icon::NewNote})
        EXPECT_EQ(row->iconOffset(icon), 0) << int(icon);
    // No other icon shows a hover highlight during the drag.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(row->iconView(Icon::Folder), &enter);
    EXPECT_EQ(row->iconView(Icon::Folder)->backgroundOpacity(), 0);

    // The scheduler is not advanced after the release, so the zero offsets checked at the end
    // cannot come from a slide that had time to finish.
    release(first, 100);
    ASSERT_EQ(commits.size(), 1);
    EXPECT_EQ(commits[0], (QList<Icon>{Icon::Mic, Icon::Reminders, Icon::Lock, Icon::Favorite,
                                       Icon::Folder, Icon::NewNote}));
    EXPECT_FALSE(row->dragState().isDragging());
    EXPECT_FALSE(row->dragState().projectedSlot);
    EXPECT_TRUE(taps.isEmpty());
    // The new order stands at once, nothing sliding back.
    for (Icon icon : sixIcons)
        EXPECT_EQ(row->iconOffset(icon), 0) << int(icon);
}

TEST_F(ToolbarReorderRowTest, AShortPressIsAClickAndADropAtHomeCommitsNothing)
{
    DraggableToolbarIcon *lock = row->iconView(Icon::Lock);
    press(lock);
    moveTo(lock, -4);
    EXPECT_EQ(lock->backgroundOpacity(), 0.16);
    release(lock, -4);
    EXPECT_EQ(taps, QList<Icon>{Icon::Lock});
    EXPECT_TRUE(commits.isEmpty());

    press(lock);
    // 20 from slot 3 rounds to slot 4, but the release at 10 rounds back to 3. The icon ends at
    // home after a real drag, so there is neither a commit nor a second tap.
    moveTo(lock, 20);
    EXPECT_TRUE(row->dragState().isDragging());
    EXPECT_EQ(lock->cursorShape(), Qt::ClosedHandCursor);
    release(lock, 10);
    EXPECT_TRUE(commits.isEmpty());
    EXPECT_FALSE(row->dragState().isDragging());
    EXPECT_EQ(taps.size(), 1);

    // Past the row's start it lands in slot 0.
    press(lock);
    // Slot 3 has 90 of room to its left, so the travel is cut to -90.
    moveTo(lock, -300);
    release(lock, -300);
    ASSERT_EQ(commits.size(), 1);
    EXPECT_EQ(commits[0].first(), Icon::Lock);
}

TEST_F(ToolbarReorderRowTest, DraggingLeftSlidesThePassedIconsRight)
{
    DraggableToolbarIcon *folder = row->iconView(Icon::Folder); // slot 4
    press(folder);
    // Two slots left of slot 4 is slot 2, so the icons in slots 2 and 3 each make way by one slot
    // width.
    moveTo(folder, -60);
    settle();
    EXPECT_EQ(*row->dragState().projectedSlot, 2);
    EXPECT_EQ(row->iconOffset(Icon::Reminders), 30);
    EXPECT_EQ(row->iconOffset(Icon::Lock), 30);
    EXPECT_EQ(row->iconOffset(Icon::Mic), 0);
    EXPECT_EQ(row->iconOffset(Icon::NewNote), 0);
    release(folder, -60);
    // value gives an empty list when nothing was committed, so the comparison fails instead of
    // reading out of range.
    EXPECT_EQ(commits.value(0), (QList<Icon>{Icon::Favorite, Icon::Mic, Icon::Folder,
                                             Icon::Reminders, Icon::Lock, Icon::NewNote}));
}

TEST_F(ToolbarReorderRowTest, TheAssistiveMovesSwapWithANeighbourWithinTheRow)
{
    // A failed ASSERT returns from this lambda only, and the test goes on after the call.
    const auto act = [](DraggableToolbarIcon *icon, const QString &action) {
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(icon);
        ASSERT_NE(access, nullptr);
        ASSERT_TRUE(access->actionInterface()->actionNames().contains(action));
        access->actionInterface()->doAction(action);
    };
    // Used again after two reorders, so the row has to keep this icon's widget when setIcons
    // changes the order.
    QAccessibleInterface *mic = QAccessible::queryAccessibleInterface(row->iconView(Icon::Mic));
    EXPECT_EQ(mic->text(QAccessible::Name), QStringLiteral("Icon 1"));
    EXPECT_EQ(mic->text(QAccessible::Help), QStringLiteral("Drag to reorder actions."));

    // The end icons still offer both moves, as act asserts, but a move with no neighbour on that
    // side does nothing.
    act(row->iconView(Icon::Favorite), DraggableToolbarIcon::moveLeftAction());
    act(row->iconView(Icon::NewNote), DraggableToolbarIcon::moveRightAction());
    EXPECT_TRUE(commits.isEmpty());

    act(row->iconView(Icon::Mic), DraggableToolbarIcon::moveLeftAction());
    ASSERT_EQ(commits.size(), 1);
    EXPECT_EQ(row->icons().mid(0, 2), (QList<Icon>{Icon::Mic, Icon::Favorite}));
    act(row->iconView(Icon::Lock), DraggableToolbarIcon::moveRightAction());
    ASSERT_EQ(commits.size(), 2);
    EXPECT_EQ(row->icons().mid(3, 2), (QList<Icon>{Icon::Folder, Icon::Lock}));

    // The default action is the click.
    mic->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(taps, QList<Icon>{Icon::Mic});
}

} // namespace
