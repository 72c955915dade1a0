/*
 * Checks how a number of attachments is split into chips and an overflow entry, and when two such
 * entries are equal.
 */
#include "library/attachments/GridAttachmentLayout.h"

#include <gtest/gtest.h>
#include <ostream>

namespace GridAttachmentLayout {

// GoogleTest finds this function through the namespace of `BrowseEntry`, so it has to stay in that
// namespace for failures to print as "chip(1)" or "overflow(2)".
void PrintTo(const BrowseEntry &entry, std::ostream *os)
{
    *os << (entry.kind == BrowseEntry::Kind::chip ? "chip(" : "overflow(") << entry.number << ')';
}

} // namespace GridAttachmentLayout

TEST(GridAttachmentLayoutTest, BrowseEntriesShowAtMostThreePlaces)
{
    using GridAttachmentLayout::BrowseEntry;
    const struct
    {
        qsizetype count;
        QList<BrowseEntry> expected;
    } cases[] = {
        {-1, {}},
        {0, {}},
        {1, {BrowseEntry::chip(0)}},
        {3, {BrowseEntry::chip(0), BrowseEntry::chip(1), BrowseEntry::chip(2)}},
        // Four give two chips and an overflow for the other two, not three and one.
        {4, {BrowseEntry::chip(0), BrowseEntry::chip(1), BrowseEntry::overflow(2)}},
        {10, {BrowseEntry::chip(0), BrowseEntry::chip(1), BrowseEntry::overflow(8)}},
    };
    for (const auto &entry : cases) {
        // Adds the count to a failure's message, since all cases share one expectation.
        SCOPED_TRACE(entry.count);
        EXPECT_EQ(GridAttachmentLayout::browseEntries(entry.count), entry.expected);
    }
}

TEST(GridAttachmentLayoutTest, EntriesEqualOnlyInCaseAndNumber)
{
    using GridAttachmentLayout::BrowseEntry;
    EXPECT_EQ(BrowseEntry::chip(2), BrowseEntry::chip(2));
    EXPECT_NE(BrowseEntry::chip(2), BrowseEntry::chip(1));
    // The numbers match here, so the kind alone makes the difference.
    EXPECT_NE(BrowseEntry::chip(2), BrowseEntry::overflow(2));
}
