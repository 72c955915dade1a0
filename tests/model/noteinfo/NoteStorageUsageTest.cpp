/*
 * Checks how a total in bytes becomes a fraction of the 600 MB limit and three display texts, all
 * read from one object made by NoteStorageUsage::of.
 */
#include "model/noteinfo/NoteStorageUsage.h"

#include <gtest/gtest.h>

TEST(NoteStorageUsage, MeasuresTheTotalAgainstTheSixHundredMegabyteLimit)
{
    struct Case
    {
        qint64 total;
        double fraction;
        const char *usage;
        const char *percentage;
        const char *available;
    };
    // Past the limit the fraction stops at 1 and the available space at 0, but the usage line
    // still names the real total, 700 MB.
    const Case cases[] = {
        {200'000'000, 1.0 / 3, "200 MB of 600 MB used", "33%", "400 MB available"},
        {700'000'000, 1, "700 MB of 600 MB used", "100%", "0 bytes available"},
        {600'000'000, 1, "600 MB of 600 MB used", "100%", "0 bytes available"},
        {0, 0, "0 bytes of 600 MB used", "0%", "600 MB available"},
        // A negative total counts as none.
        {-5, 0, "0 bytes of 600 MB used", "0%", "600 MB available"},
        // Half a percent rounds away from zero.
        {3'000'000, 0.005, "3 MB of 600 MB used", "1%", "597 MB available"},
    };
    for (const Case &c : cases) {
        const NoteStorageUsage usage = NoteStorageUsage::of(c.total);
        // Compares within a few units in the last place, so a third need not match bit for bit.
        EXPECT_DOUBLE_EQ(usage.fraction, c.fraction) << c.total;
        EXPECT_EQ(usage.usageLine(), QString::fromUtf8(c.usage)) << c.total;
        EXPECT_EQ(usage.percentageText(), QString::fromUtf8(c.percentage)) << c.total;
        EXPECT_EQ(usage.availableLine(), QString::fromUtf8(c.available)) << c.total;
    }
}
