/*
 * Follows the note menu's calls from listing the saved stacks to moving notes into one and undoing
 * the move. The steps build on each other: the second move starts from the members the first one
 * left, and both record on the same undo stack.
 */
#include "LibraryActionsFixture.h"
#include "stacks/StackController.h"
#include "windows/services/SavedStackListing.h"
#include "windows/services/library/NotesForLibrary.h"

// The saved stacks as the library's note menu reaches them through the window manager, over the
// real stack controller.
class LibraryMenuStacksTest : public LibraryActionsFixture
{};

TEST_F(LibraryMenuStacksTest, TheMenuListsTheCatalogueAndMovesNotesAsOneStep)
{
    const QList<QUuid> ids = launchWithNotes(4);
    const Entry trip = namedEntry({ids[0], ids[3]}, QStringLiteral("Trip"));
    const Entry unnamed = savedEntry({ids[1]}, 2);
    controller().savedStacks.setEntries({trip, unnamed});
    LibraryServices &library = desktop->room<NotesForLibrary>();

    // The unnamed entry is listed by its number, 2, as Stack 2; the last value of each row is its
    // count of notes.
    EXPECT_EQ(library.librarySavedStacks(),
              (QList<SavedStackListing>{{trip.id, QStringLiteral("Trip"), 2},
                                        {unnamed.id, QStringLiteral("Stack 2"), 1}}));
    EXPECT_TRUE(library.libraryNoteIsInSavedStack(ids[1]));
    EXPECT_FALSE(library.libraryNoteIsInSavedStack(ids[2]));

    // A loose note joins without a question.
    library.libraryAddNotesToSavedStack({ids[2]}, trip.id, &undo);
    EXPECT_EQ(shownAlert(QStringLiteral("moveNotesConfirmation")), nullptr);
    EXPECT_EQ(membersOf(trip.id), (QList<QUuid>{ids[0], ids[3], ids[2]}));
    EXPECT_EQ(undo.undoText(), u"Move Notes");

    // One leaving another stack is asked about first.
    library.libraryAddNotesToSavedStack({ids[1], ids[3]}, trip.id, &undo);
    EXPECT_EQ(answerAlert(QStringLiteral("moveNotesConfirmation"), QStringLiteral("Move Notes")),
              u"Trip\n\nNotes already in another stack will move to this stack.");
    scheduler.runDue();
    // The note ids[3] was in Trip already and keeps its second place, while ids[1] goes to the
    // end.
    EXPECT_EQ(membersOf(trip.id), (QList<QUuid>{ids[0], ids[3], ids[2], ids[1]}));
    EXPECT_FALSE(controller().savedStacks.entryWithID(unnamed.id)) << "left without notes";

    undo.undo();
    // One undo brings back the emptied entry under its old ID.
    EXPECT_EQ(membersOf(unnamed.id), QList<QUuid>{ids[1]});
}
