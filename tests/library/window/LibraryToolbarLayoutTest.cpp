/*
 * Pins how a window width turns into a toolbar layout, and how two layouts compare. A width of at
 * least 1320 gives the regular layout, one from 1030 the compact one, and anything lower or not
 * finite the tight one.
 */
#include "library/toolbar/LibraryToolbarLayout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(LibraryToolbarLayoutTest, WidthPicksTheDensityAtItsThresholds)
{
    const LibraryToolbarLayout regular{LibraryToolbarDensity::regular, 320, 2, true};
    const LibraryToolbarLayout compact{LibraryToolbarDensity::compact, 230, 1, false};
    const LibraryToolbarLayout tight{LibraryToolbarDensity::tight, 160, 0, false};
    struct Case
    {
        double width;
        LibraryToolbarLayout expected;
    };
    // Infinity is above both thresholds but still gives the tight layout, so a width must be
    // finite before it is compared.
    const double infinity = std::numeric_limits<double>::infinity();
    for (const Case c :
         {Case{1320, regular}, Case{5000, regular}, Case{1319.5, compact}, Case{1030, compact},
          Case{1029.9, tight}, Case{0, tight}, Case{-40, tight}, Case{infinity, tight},
          Case{-infinity, tight}, Case{std::nan(""), tight}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(LibraryToolbarLayout::forWidth(c.width), c.expected);
    }
}

TEST(LibraryToolbarLayoutTest, StartsCompactAndComparesEveryFieldExactly)
{
    EXPECT_EQ(LibraryToolbarLayout{}, LibraryToolbarLayout::forWidth(1100));
    LibraryToolbarLayout nudged = LibraryToolbarLayout::forWidth(1100);
    // The next double above 230 is the smallest possible change, so a comparison with a tolerance
    // would fail here.
    nudged.searchWidth = std::nextafter(230.0, 231.0);
    EXPECT_NE(nudged, LibraryToolbarLayout{});
    LibraryToolbarLayout titled;
    titled.showsSectionActionTitle = true;
    EXPECT_NE(titled, LibraryToolbarLayout{});
}
