/*
 * Checks how the layout divides the width of a card between the texts and the controls beside
 * them.
 */
#include "library/notecard/LibraryNoteCardLayout.h"

#include <gtest/gtest.h>

TEST(LibraryNoteCardLayoutTest, HeaderAndFooterTextGiveWayToTheSpacerOnBothSidesOfTheirControls)
{
    // A 300 card has 272 of content; the spacing is 6 in the header and 8 in the footer.
    const struct
    {
        double badgesWidth;
        double chipRowWidth;
        double titleWidth;
        double footerWidth;
    } cases[] = {
        {0, 0, 272 - 26 - 12, 272 - 8},
        {0, 39.16, 272 - 26 - 12, 272 - 39.16 - 16},
        {40, 129.94, 272 - 40 - 6 - 26 - 12, 272 - 129.94 - 16},
    };
    for (const auto &c : cases) {
        LibraryNoteCardLayout::Measures measures;
        measures.width = 300;
        measures.badgesWidth = c.badgesWidth;
        measures.titleHeight = [](double) { return 20.0; };
        measures.chipRowWidth = c.chipRowWidth;
        measures.footerTextHeight = 14;
        const LibraryNoteCardLayout layout = LibraryNoteCardLayout::of(measures);
        // Badges of 40 leave 272 - 40 - 6 - 26 - 12 = 188. Without badges their gap of 6 goes too,
        // which leaves 234.
        EXPECT_DOUBLE_EQ(layout.title.width(), c.titleWidth) << c.badgesWidth;
        // Chips of 129.94 leave 126.06 after two gaps of 8; without chips only one gap is taken.
        EXPECT_DOUBLE_EQ(layout.footerText.width(), c.footerWidth) << c.chipRowWidth;
        EXPECT_DOUBLE_EQ(layout.footerText.left(), 14);
        // A chip row ends at the right margin, 300 - 14 = 286.
        if (c.chipRowWidth > 0) {
            EXPECT_DOUBLE_EQ(layout.chips.right(), 286);
        }
    }
}
