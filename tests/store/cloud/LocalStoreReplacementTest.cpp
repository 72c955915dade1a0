/*
 * Checks that marking a local store replacement as pending also removes the completed flag of an
 * earlier reset, so that stale flag does not outlive the new mark.
 */
#include "platform/defaults/MemoryUserDefaults.h"
#include "store/cloud/LocalStoreReplacement.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalStoreReplacement, MarkingSetsThePendingFlagAndForgetsACompletedReset)
{
    MemoryUserDefaults defaults;
    defaults.setValue(LocalStoreReplacement::resetCompletedKey, true);
    EXPECT_TRUE(LocalStoreReplacement::markPending(defaults));
    EXPECT_TRUE(defaults.value<bool>(LocalStoreReplacement::pendingKey, false));
    EXPECT_FALSE(defaults.contains(LocalStoreReplacement::resetCompletedKey));
}

} // namespace
