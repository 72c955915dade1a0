/*
 * Checks what the library can do with note cards: preview them, ask for a stack, colour several
 * notes in one undoable step and rename one. The tests reach these services through the desktop's
 * NotesForLibrary room and mostly judge them by the records left in the store. Preview bodies come
 * in two stages: a first request returns a card without its body, and a warming request builds the
 * body when the scheduler next runs. The notes are seeded closed, so none of this depends on an
 * open window.
 */
#include "TestShell.h"
#include "WindowsFixture.h"
#include "model/appearance/StickyColor.h"
#include "model/previews/NotePreview.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/SavedStackAnswers.h"
#include "windows/services/StackServices.h"
#include "windows/services/library/NotesForLibrary.h"

#include <QtGui/QUndoStack>

namespace {

// Stacks that only note each question to make one.
class CreateStackQuestions final : public StackServices, public SavedStackAnswers
{
public:
    explicit CreateStackQuestions(QList<QList<QUuid>> &asked) : m_asked(asked) {}
    // One object plays both roles, so whoever asks for the saved stack answers is led back to this
    // same recorder.
    SavedStackAnswers *savedStackAnswers() override { return this; }
    void confirmCreateStack(const QList<QUuid> &noteIDs) override { m_asked.append(noteIDs); }

private:
    // A reference to the test's own list, because the controller itself is handed over to the
    // desktop and the test keeps no pointer to it.
    QList<QList<QUuid>> &m_asked;
};

class NoteWindowManagerLibraryCardsTest : public WindowsFixture
{};

TEST_F(NoteWindowManagerLibraryCardsTest, CardPreviewsWithoutAStoredBodyHoldItOnceWarmed)
{
    const NoteRecord never =
        note(QStringLiteral("Pack the bags\nand the maps"), Rect(40, 40, 330, 480), false);
    seedNotes({never});
    LibraryServices &library = startDesktop().room<NotesForLibrary>();
    // With a stored preview the body could come from there, and the placeholder checks below would
    // prove nothing.
    ASSERT_FALSE(stored(never.id).previewBodyText) << "no stored preview to fall back on";

    // The card comes at once without its body, which is warmed on later turns.
    const QHash<QUuid, NotePreview> placeholders = library.libraryNotePreviews({stored(never.id)});
    ASSERT_TRUE(placeholders.contains(never.id));
    // Version 0 marks a card whose body is not built yet; after warming the version must differ
    // from it.
    EXPECT_EQ(placeholders.value(never.id).contentVersion, 0);
    ASSERT_TRUE(library.libraryPreviewBodyNeedsBuild(stored(never.id)));
    bool finished = false;
    library.libraryWarmPreviewBodies({never.id}, [] { return true; },
                                     [&finished] { finished = true; });
    EXPECT_FALSE(finished) << "nothing is built on the asking turn";
    // The clock is not advanced: the work is due at once and merely waits for a later turn.
    scheduler.runDue();
    ASSERT_TRUE(finished);
    EXPECT_FALSE(library.libraryPreviewBodyNeedsBuild(stored(never.id)));

    // Asked for again, because the earlier result is a separate set of values that warming does
    // not fill in.
    const QHash<QUuid, NotePreview> previews = library.libraryNotePreviews({stored(never.id)});
    EXPECT_NE(previews.value(never.id).contentVersion, 0);
    EXPECT_TRUE(previews.value(never.id).bodyPreview.contains(QStringLiteral("and the maps")))
        << previews.value(never.id).bodyPreview.toStdString();
}

TEST_F(NoteWindowManagerLibraryCardsTest, TheFirstStackRequestOfTheLibraryIsAskedToo)
{
    QList<QList<QUuid>> asked;
    adjustShell = [&asked](TestShell &shell) {
        shell.stacks.makeStackController = [&asked](StackWindowServices &) {
            return std::make_unique<CreateStackQuestions>(asked);
        };
    };
    // Not launched: nothing has made the stack controller yet.
    LibraryServices &library = startDesktop(false).room<NotesForLibrary>();
    // These identifiers belong to no stored note; the test is about the request arriving with the
    // same notes in the same order.
    const QList<QUuid> notes{QUuid::createUuid(), QUuid::createUuid()};
    // This call has to get the controller made first, otherwise the question would reach no one
    // and the list would stay empty.
    library.libraryConfirmCreateStack(notes);
    EXPECT_EQ(asked, QList<QList<QUuid>>{notes});
}

TEST_F(NoteWindowManagerLibraryCardsTest, ColouringNotesIsOneStepThatPutsBackEachOwnColour)
{
    NoteRecord yellow = note(QStringLiteral("Budget"), Rect(40, 40, 330, 480), false);
    NoteRecord blue = note(QStringLiteral("Trip"), Rect(400, 40, 330, 480), false);
    yellow.color = StickyColor::Yellow;
    blue.color = StickyColor::Blue;
    seedNotes({yellow, blue});
    LibraryServices &library = startDesktop().room<NotesForLibrary>();
    QUndoStack undo;

    // The unknown identifier stands between the two real ones, so the run must skip it and still
    // colour the note after it.
    library.librarySetNotesColor({yellow.id, QUuid::createUuid(), blue.id}, StickyColor::Pink,
                                 &undo);
    EXPECT_EQ(stored(yellow.id).color, StickyColor::Pink);
    EXPECT_EQ(stored(blue.id).color, StickyColor::Pink);
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), QStringLiteral("Color"));

    // One undo gives back two different colours, so the step has to remember the former colour of
    // each note.
    undo.undo();
    EXPECT_EQ(stored(yellow.id).color, StickyColor::Yellow);
    EXPECT_EQ(stored(blue.id).color, StickyColor::Blue);
    undo.redo();
    EXPECT_EQ(stored(blue.id).color, StickyColor::Pink);

    // No note matches, so nothing may be pushed; an empty step would make the user's next undo
    // appear to do nothing.
    library.librarySetNotesColor({QUuid::createUuid()}, StickyColor::Green, &undo);
    EXPECT_EQ(undo.count(), 1) << "no note, no step";
}

TEST_F(NoteWindowManagerLibraryCardsTest, ACardRenamedToAnotherNotesTitleStoresItMadeUnique)
{
    NoteRecord budget = note(QStringLiteral("Budget"), Rect(40, 40, 330, 480), false);
    NoteRecord trip = note(QStringLiteral("Trip"), Rect(400, 40, 330, 480), false);
    budget.title = QStringLiteral("Budget");
    trip.title = QStringLiteral("Trip");
    seedNotes({budget, trip});
    LibraryServices &library = startDesktop().room<NotesForLibrary>();

    // Case is ignored in the comparison, so "budget" clashes with "Budget"; the typed spelling is
    // kept and the number 2 added.
    library.libraryRenameNote(trip.id, QStringLiteral("budget"));
    EXPECT_EQ(stored(trip.id).title, QStringLiteral("budget 2"));
    // This title is free, so it is stored as typed and the earlier number does not linger.
    library.libraryRenameNote(trip.id, QStringLiteral("Trip plans"));
    EXPECT_EQ(stored(trip.id).title, QStringLiteral("Trip plans"));
}

} // namespace
