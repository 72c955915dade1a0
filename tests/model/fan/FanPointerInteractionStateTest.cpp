/*
 * Checks who owns a mouse press, the panel or a control on it. The first shouldMovePanel call of a
 * press settles panelOwnsPress; a control hovered before the panel has moved takes the press over,
 * and endPress clears the state for the next one.
 */
#include "model/fan/FanPointerInteractionState.h"

#include <gtest/gtest.h>

namespace {

const QUuid checkbox = QUuid::createUuid();

TEST(FanPointerInteractionStateTest, APressThatDriftsOntoAControlIsTheControlsForGood)
{
    FanPointerInteractionState state;
    EXPECT_FALSE(state.shouldMovePanel(false, 3, 0, 8));
    EXPECT_EQ(state.panelOwnsPress, true);

    state.hoveredControls.insert(checkbox);
    EXPECT_FALSE(state.shouldMovePanel(false, 5, 0, 8));
    state.hoveredControls.remove(checkbox);
    // Now well past the 8-point threshold with nothing hovered, yet the control keeps the press.
    EXPECT_FALSE(state.shouldMovePanel(false, 20, 0, 8));
    EXPECT_FALSE(state.shouldMovePanel(false, 25, 0, 8));
    EXPECT_FALSE(state.hasMovedPanel);

    // The next press is decided afresh.
    state.endPress();
    EXPECT_FALSE(state.panelOwnsPress.has_value());
    EXPECT_TRUE(state.shouldMovePanel(false, 20, 0, 8));
}

TEST(FanPointerInteractionStateTest, OnceThePanelMovedAHoveredControlDoesNotTakeThePress)
{
    FanPointerInteractionState state;
    // The drag is measured as a straight line: 4 and 6.9 give about 7.98, just under 8, though
    // their sum is 10.9. Exactly 8 is enough.
    EXPECT_FALSE(state.shouldMovePanel(false, 4, 6.9, 8));
    EXPECT_TRUE(state.shouldMovePanel(false, 8, 0, 8));
    EXPECT_TRUE(state.hasMovedPanel);

    state.hoveredControls.insert(checkbox);
    EXPECT_TRUE(state.shouldMovePanel(false, 6, 8, 8));
    EXPECT_EQ(state.panelOwnsPress, true);

    state.endPress();
    EXPECT_FALSE(state.hasMovedPanel);
    EXPECT_FALSE(state.panelOwnsPress.has_value());
}

TEST(FanPointerInteractionStateTest, APressThatStartsOnAControlNeverMovesThePanel)
{
    FanPointerInteractionState state;
    EXPECT_FALSE(state.shouldMovePanel(true, 30, 40, 6));
    EXPECT_EQ(state.panelOwnsPress, false);
    // The first argument is now false, but the press was already settled on the first call.
    EXPECT_FALSE(state.shouldMovePanel(false, 60, 80, 6));
}

} // namespace
