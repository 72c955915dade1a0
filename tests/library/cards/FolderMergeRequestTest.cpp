/*
 * Checks that a merge request's id joins both folders' identifiers, upper case and without braces,
 * by an arrow in the order given, and that equality looks at more than that id.
 */
#include "library/cards/FolderMergeRequest.h"

#include <gtest/gtest.h>

TEST(FolderMergeRequest, IsNamedByBothFoldersAndEqualOnEveryField)
{
    NoteFolder work;
    work.id = QUuid::fromString(u"{3f2504e0-4f89-11d3-9a0c-0305e82c3301}"_qs);
    work.name = u"Work"_qs;
    NoteFolder home;
    home.id = QUuid::fromString(u"{a0b1c2d3-0000-4000-8000-00000000000f}"_qs);
    home.name = u"Home"_qs;

    const FolderMergeRequest request{work, home};
    EXPECT_EQ(request.id(),
              u"3F2504E0-4F89-11D3-9A0C-0305E82C3301->A0B1C2D3-0000-4000-8000-00000000000F"_qs);

    EXPECT_EQ(request, (FolderMergeRequest{work, home}));
    // The order of the two folders counts: the same pair swapped is another request.
    EXPECT_NE(request, (FolderMergeRequest{home, work}));
    NoteFolder renamed = home;
    renamed.name = u"House"_qs;
    EXPECT_NE(request, (FolderMergeRequest{work, renamed})) << "same identifiers, other name";
}
