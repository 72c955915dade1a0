/*
 * Drives a library view over a running window manager and checks what its requests do to the
 * stored notes, the undo stack, the alerts and the open windows. A test starts the desktop first
 * and builds the view afterwards, because the view gets its services from a room of that desktop.
 * Outcomes are read from the store or from the notes file, which lets a test tell a change held in
 * memory from one already saved.
 */
#include "FullPictureSteps.h"
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "library/view/LibraryView.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteLimit.h"
#include "platform/desktop/AlertRequest.h"
#include "windows/notes/NewNotes.h"
#include "windows/services/library/NotesForLibrary.h"

#include <QtGui/QUndoStack>
#include <QtWidgets/QTextEdit>

using SectionKind = LibrarySection::Kind;

namespace {

// The library's main view over the real window manager.
class LibraryManagerRequestsTest : public WindowsFixture
{
protected:
    LibraryView &libraryView(SectionKind section)
    {
        // A second call destroys the view of the first, so a reference returned earlier must not
        // be used after it.
        view = std::make_unique<LibraryView>(desktop->room<NotesForLibrary>(), selection, recents,
                                             LibrarySection(section), true);
        return *view;
    }

    void TearDown() override
    {
        // The view was built on services of the desktop, so it goes before the base teardown.
        view.reset();
        WindowsFixture::TearDown();
    }

    // The view is built from both of these; declared ahead of it, they are also destroyed after
    // it.
    LibrarySelection selection;
    LibraryRecentsHold recents{[] {
        return false;
    }};
    std::unique_ptr<LibraryView> view;
};

} // namespace

TEST_F(LibraryManagerRequestsTest, TextTypedInANoteWindowReachesTheNoteWhenTheLibraryComesForward)
{
    const NoteRecord open = note(QStringLiteral("plan"), {100, 200, 300, 400});
    seedNotes({open});
    startDesktop();
    auto *text = textViewOf(desktop->window(open.id));
    ASSERT_NE(text, nullptr);
    const QByteArray diskBefore = bytesOf(dataFolder() + u"/notes.json");
    textEditOf(*text).insertPlainText(QStringLiteral(" budget"));
    // Proves the typed word is still only in the text view, so that finding it in the store below
    // can be put down to the library coming forward.
    ASSERT_FALSE(stored(open.id).text.contains(QStringLiteral("budget")));

    libraryView(SectionKind::all).windowDidBecomeActive();
    EXPECT_TRUE(stored(open.id).text.contains(QStringLiteral("budget")));
    EXPECT_EQ(bytesOf(dataFolder() + u"/notes.json"), diskBefore) << "nothing written yet";
}

TEST_F(LibraryManagerRequestsTest, NewNoteAtTheLimitShowsOnlyTheLimitPrompt)
{
    QList<NoteRecord> full;
    // The store is filled to exactly the limit, with closed notes, so the next request is the
    // first one too many and a window open at the end could only come from it.
    for (int i = 0; i < noteLimit; ++i)
        full.append(note(QStringLiteral("n%1").arg(i), {100, 200, 300, 400}, false));
    seedNotes(full);
    startDesktop();
    QStringList alerts;
    desktop->onAlert([&](const AlertRequest &alert) { alerts.append(alert.message); });
    LibraryView &library = libraryView(SectionKind::favorites);

    library.createNoteInLibrary();
    // Runs work that is already due, so that a second alert or a late window would be caught by
    // the checks below.
    scheduler.runDue();
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Note limit reached")});
    EXPECT_EQ(store->notes().size(), noteLimit);
    EXPECT_EQ(library.state().section.kind(), SectionKind::favorites);
    EXPECT_TRUE(selection.selection().isEmpty());
    EXPECT_TRUE(store->preferences().folderNoteOrders.isEmpty());
    EXPECT_TRUE(desktop->openWindowIDs().isEmpty());
}

TEST_F(LibraryManagerRequestsTest, RemovingAllFavoritesIsOneUnfavoriteStepOnTheWindowsUndo)
{
    NoteRecord first = note(QStringLiteral("a"), {100, 200, 300, 400}, false);
    NoteRecord second = note(QStringLiteral("b"), {400, 200, 300, 400}, false);
    const NoteRecord plain = note(QStringLiteral("c"), {700, 200, 300, 400}, false);
    // The third note stays unpinned as a control: undoing must pin the first two again and leave
    // it alone.
    first.isPinned = second.isPinned = true;
    seedNotes({first, second, plain});
    startDesktop();
    QUndoStack undo;
    LibraryView &library = libraryView(SectionKind::favorites);

    // The action only raises the question; the notes change on confirming, which the cancelled
    // round here shows.
    library.triggerSectionAction();
    ASSERT_TRUE(library.state().showingRemoveAllFavorites);
    library.dismissRemoveAllFavorites();
    EXPECT_TRUE(stored(first.id).isPinned) << "cancelling changes nothing";
    EXPECT_EQ(undo.count(), 0);

    library.triggerSectionAction();
    library.confirmRemoveAllFavorites(&undo);
    EXPECT_FALSE(library.state().showingRemoveAllFavorites);
    EXPECT_FALSE(stored(first.id).isPinned);
    EXPECT_FALSE(stored(second.id).isPinned);
    // Two notes changed but only one step was pushed, so a single undo brings both back.
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), QStringLiteral("Unfavorite"));

    undo.undo();
    EXPECT_TRUE(stored(first.id).isPinned);
    EXPECT_TRUE(stored(second.id).isPinned);
    EXPECT_FALSE(stored(plain.id).isPinned);
}

TEST_F(LibraryManagerRequestsTest, NotesMadeAsCardsAreStoredClosedAndOpenNoWindowAtTheNextLaunch)
{
    startDesktop();
    const qsizetype before = store->notes().size();
    libraryView(SectionKind::all).createNoteInLibrary();
    showFullPicture();
    desktop->room<NewNotes>().makeNoteInFullPicture();
    closeFullPicture();
    ASSERT_EQ(store->notes().size(), before + 2);
    // The save is debounced, so it is forced here before the file is read.
    runDebouncedSave();
    for (const NoteRecord &record : notesOnDisk())
        EXPECT_FALSE(record.isOpen) << "the user opened none of them";

    // The view is dropped ahead of the desktop whose services it was given.
    view.reset();
    desktop.reset();
    startDesktop();
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(desktop->openWindowIDs().isEmpty());

    // Opened by the user, a card's note is open from then on.
    const QUuid made = store->notes().constLast().id;
    ASSERT_TRUE(desktop->openNoteWindow(made, true, true, false));
    EXPECT_TRUE(stored(made).isOpen);
}
