#include "windows/window/CollectionBehavior.h"

#include <gtest/gtest.h>

TEST(CollectionBehaviorTest, InsertingClearsTheRestOfEachTouchedGroup)
{
    struct Case
    {
        quint64 current, insert, remove, expected;
    };
    const Case cases[]{
        // Surfacing a reminder: every desktop and fullscreen auxiliary replace their rivals.
        {0x2 | 0x80, 0x101, 0, 0x101},
        // Bits already there, nothing else in their groups: unchanged.
        {0x101 | 0x40000, 0x101, 0, 0x101 | 0x40000},
        // Removing alone touches no group.
        {0x1 | 0x100 | 0x40000, 0, 0x100, 0x1 | 0x40000},
        // Groups not touched keep their bits.
        {0x4 | 0x20 | 0x800, 0x1, 0, 0x1 | 0x4 | 0x20 | 0x800},
        {0x10000, 0x40000, 0, 0x40000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CollectionBehavior::updated(c.current, c.insert, c.remove), c.expected)
            << std::hex << c.current << " + " << c.insert << " - " << c.remove;
}
