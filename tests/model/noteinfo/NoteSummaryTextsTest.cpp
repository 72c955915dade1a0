/*
 * Checks the folder line and the status list of a note summary. The status list is built from the
 * note, a Boolean that turns Locked into Unlocked, the optional window flags of a stack, and an
 * optional stored record.
 */
#include "model/noteinfo/NoteSummaryTexts.h"

#include "model/note/record/NoteRecord.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NoteSummaryFolders, SortsByPlainComparisonAndSkipsEmptyNames)
{
    // Plain comparison goes by code unit, so capitals come before small letters: Zeta precedes
    // alpha. When no name is left, the text is No Folder.
    EXPECT_EQ(NoteSummaryTexts::folderText({u"beta"_s, u"Alpha"_s}), u"Alpha, beta"_s);
    EXPECT_EQ(NoteSummaryTexts::folderText({u"alpha"_s, QString(), u"Zeta"_s}), u"Zeta, alpha"_s);
    EXPECT_EQ(NoteSummaryTexts::folderText({QString()}), u"No Folder"_s);
    EXPECT_EQ(NoteSummaryTexts::folderText({}), u"No Folder"_s);
}

TEST(NoteSummaryStatus, ListsTheItemsInOrderAndAStackedNoteFollowsItsStack)
{
    NoteRecord note;
    // The Boolean is true here, yet Unlocked does not appear, because the note is not locked at
    // all.
    EXPECT_TRUE(NoteSummaryTexts::statusItems(note, true, std::nullopt, note).isEmpty());

    note.isLocked = true;
    note.isPinned = true;
    note.isGluedToDesktop = true;
    note.isFloating = true;
    note.showsOnAllSpaces = true;
    EXPECT_EQ(NoteSummaryTexts::statusItems(note, false, std::nullopt, note),
              (QStringList{u"Locked"_s, u"Favorited"_s, u"Glued to Desktop"_s,
                           u"Floating on Top"_s, u"All Desktops"_s}));
    // The stack's member flags decide, whatever the record says; without a stored record none
    // of the window items shows.
    const StackWindowFlags stack{.membersFloatOnTop = true, .membersGluedToDesktop = false,
                                 .membersShowOnAllSpaces = false};
    // The note itself is glued and on all desktops, but the stack sets only floating, so that is
    // the one window item left.
    EXPECT_EQ(NoteSummaryTexts::statusItems(note, true, stack, note),
              (QStringList{u"Unlocked"_s, u"Favorited"_s, u"Floating on Top"_s}));
    EXPECT_EQ(NoteSummaryTexts::statusItems(note, true, std::nullopt, std::nullopt),
              (QStringList{u"Unlocked"_s, u"Favorited"_s}));
}
