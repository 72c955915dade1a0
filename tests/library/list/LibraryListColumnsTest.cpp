/*
 * Pins the column geometry that the list's header and rows both take from
 * LibraryListColumns::forWidth. The title absorbs the spare width within its bounds, and each
 * later column starts from the right edge of the one before it.
 */
#include "library/list/LibraryListColumns.h"

#include <gtest/gtest.h>

TEST(LibraryListColumnsTest, TitleGrowsBetweenItsBoundsAndTheOthersKeepTheirWidths)
{
    struct Case
    {
        int width;
        int title;
    };
    // 610 pt of insets, gaps and fixed columns sit beside the title.
    for (const Case c : {Case{400, 160}, Case{770, 160}, Case{771, 161}, Case{900, 290},
                         Case{1050, 440}, Case{1600, 440}}) {
        SCOPED_TRACE(c.width);
        // The title gets the width less 610, held between 160 and 440: 900 gives 290, 400 stops at
        // 160 and 1600 at 440.
        const auto columns = LibraryListColumns::forWidth(c.width, 52);
        EXPECT_EQ(columns.title, QRect(20, 0, c.title, 52));
        // QRect::right() is left + width - 1, so adding 17 leaves a 16 pt gap: a 160 wide title
        // ends at 179 and the folder starts at 196.
        EXPECT_EQ(columns.folder, QRect(columns.title.right() + 17, 0, 150, 52));
        EXPECT_EQ(columns.modified, QRect(columns.folder.right() + 17, 0, 104, 52));
        EXPECT_EQ(columns.size, QRect(columns.modified.right() + 17, 0, 78, 52));
        EXPECT_EQ(columns.color, QRect(columns.size.right() + 17, 0, 110, 52));
        EXPECT_EQ(columns.actions, QRect(columns.color.right() + 17, 0, 32, 52));
        // Below 770 the title is already at its minimum, so the columns run past the width.
        if (c.width >= 770) {
            EXPECT_LE(columns.actions.right() + 1 + 16 + 20, c.width);
        }
    }
}

TEST(LibraryListColumnsTest, HeaderAndRowShareTheirEdges)
{
    const auto header = LibraryListColumns::forWidth(980, 40);
    const auto row = LibraryListColumns::forWidth(980, 52);
    for (const auto member :
         {&LibraryListColumns::title, &LibraryListColumns::folder, &LibraryListColumns::modified,
          &LibraryListColumns::size, &LibraryListColumns::color, &LibraryListColumns::actions}) {
        EXPECT_EQ((header.*member).left(), (row.*member).left());
        EXPECT_EQ((header.*member).right(), (row.*member).right());
    }
    EXPECT_EQ(header.title.height(), 40);
    EXPECT_EQ(row.title.height(), 52);
}
