/*
 * Checks how a name is made unique among those taken: it is compared with case, kept while free,
 * and otherwise numbered.
 */
#include "model/values/UniqueNumberedName.h"

#include <gtest/gtest.h>

namespace {

TEST(UniqueNumberedNameTest, TakesTheBaseOrTheFirstFreeNumber)
{
    EXPECT_EQ(uniqueNumberedName("Untitled", {}), "Untitled");
    EXPECT_EQ(uniqueNumberedName("Untitled", {"Untitled 1"}), "Untitled");
    EXPECT_EQ(uniqueNumberedName("Untitled", {"Untitled", "Untitled 1"}), "Untitled 2");
    EXPECT_EQ(uniqueNumberedName("Untitled", {"untitled"}), "Untitled");
}

} // namespace
