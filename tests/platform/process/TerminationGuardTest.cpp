/*
 * Follows the guard's count of pending edits through each way a token can end here: release,
 * assignment over it and destruction, with a move in between that must not change the count.
 */
#include "platform/process/TerminationGuard.h"

#include <gtest/gtest.h>
#include <optional>

TEST(TerminationGuard, CountsEveryHeldTokenOnceWhateverItsRoute)
{
    TerminationGuard guard;
    std::optional<TerminationGuard::Token> scoped = guard.holdPendingEdit();
    TerminationGuard::Token released = guard.holdPendingEdit();
    TerminationGuard::Token moved = guard.holdPendingEdit();
    EXPECT_EQ(guard.pendingEditCount(), 3);

    released.release();
    released.release(); // a second release changes nothing
    EXPECT_EQ(guard.pendingEditCount(), 2);

    TerminationGuard::Token target = std::move(moved);
    EXPECT_FALSE(moved.isHeld());
    EXPECT_TRUE(target.isHeld());
    EXPECT_EQ(guard.pendingEditCount(), 2);

    // The new hold adds one and the overwritten token gives one back, so the count is 2 before and
    // after.
    target = guard.holdPendingEdit(); // assigning over a held token releases the old one
    EXPECT_EQ(guard.pendingEditCount(), 2);

    scoped.reset();
    target.release();
    EXPECT_FALSE(guard.hasPendingEdits());
}
