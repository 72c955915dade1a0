/*
 * Runs a library window over a note store and checks which page it shows when the selected section
 * has nothing to list. The tests fill the store, build the window, choose a section or a search,
 * and then read the page through shownPage(). A page of another type counts as not empty. Buttons
 * on these pages are checked through the calls that the fixture's services record.
 */
#include "library/empty/LibraryArchivedPane.h"
#include "library/empty/LibraryEmptyState.h"
#include "library/view/LibraryView.h"
#include "model/note/NoteFolder.h"
#include "window/LibraryWindowFixture.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

class LibraryWindowEmptyStateTest : public LibraryWindowFixture
{
protected:
    // Null when the window shows some other page, which the tests take as the sign that the
    // section has notes to list.
    LibraryEmptyState *shownEmptyState() const
    {
        return qobject_cast<LibraryEmptyState *>(window->shownPage());
    }

    // Gives a null string when no empty state is shown, so a comparison with an expected message
    // fails instead of crashing.
    QString shownEmptyMessage() const
    {
        const LibraryEmptyState *state = shownEmptyState();
        return state ? state->findChild<QLabel *>(QStringLiteral("emptyStateMessage"))->text()
                     : QString();
    }

    // The text is set before the insert so that the stored note has it. The returned record
    // carries the identifier needed to file the note in a folder later.
    NoteRecord insertNote(const QString &text)
    {
        NoteRecord note = store->createNote(Rect(100, 100, 300, 300));
        note.text = text;
        store->insertNote(note);
        return note;
    }
};

} // namespace

TEST_F(LibraryWindowEmptyStateTest, AnEmptyFolderShowsItsStateUntilANoteIsFiled)
{
    const NoteFolder work = store->createFolder(QStringLiteral("Work"), QStringLiteral("CC3366"));
    // The note exists but is in no folder, so the empty state must come from the folder's own
    // contents and not from an empty store.
    const NoteRecord note = insertNote(QStringLiteral("Budget"));
    LibraryWindow &library = makeWindow();
    settle();
    library.view().selectSection(LibrarySection::folder(work.id));
    settle();

    LibraryEmptyState *state = shownEmptyState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(shownEmptyMessage(), QStringLiteral("No notes in this folder yet."));
    EXPECT_EQ(state->shownSymbol(), QStringLiteral("folder"));
    EXPECT_EQ(state->symbolColor(),
              LibraryViewState::sectionAccentColor(LibrarySection::folder(work.id), work).toQColor())
        << "the folder's colour, made readable";
    QPushButton *newNote = state->findChild<QPushButton *>(QStringLiteral("emptyStateNewNote"));
    ASSERT_TRUE(newNote->isVisible()) << "a new note lands in the folder";
    newNote->click();
    EXPECT_TRUE(services->calls.contains(QStringLiteral("create")));

    // Only the store changes here; the section is not selected again, so the window has to notice
    // the filing by itself.
    store->addNotesToFolder({note.id}, work.id);
    settle();
    EXPECT_EQ(shownEmptyState(), nullptr) << "the folder has a note: its cards or rows";
}

TEST_F(LibraryWindowEmptyStateTest, SearchingFavoritesAndAnEmptyRecentlyDeletedSayTheirOwn)
{
    insertNote(QStringLiteral("Trip"));
    LibraryWindow &library = makeWindow();
    settle();
    EXPECT_EQ(shownEmptyState(), nullptr) << "All Notes has a note";

    clickSection(LibrarySection::Kind::favorites);
    EXPECT_EQ(shownEmptyMessage(), QStringLiteral("No favorite notes yet."));
    EXPECT_FALSE(shownEmptyState()->findChild<QPushButton *>()->isVisible())
        << "a new note would not be a favourite";

    // Favorites is still selected, so the search texts must replace the message checked above. The
    // spaces round the words are part of the search as typed.
    library.view().setSearch(QStringLiteral("  nothing like it "));
    settle();
    ASSERT_NE(shownEmptyState(), nullptr);
    EXPECT_EQ(shownEmptyState()->shownSymbol(), QStringLiteral("magnifyingglass"));
    EXPECT_EQ(shownEmptyMessage(), QStringLiteral("No notes found."));

    // The search is cleared first because search texts win over those of Recently Deleted, and the
    // trash symbol would not appear.
    library.view().setSearch({});
    clickSection(LibrarySection::Kind::recentlyDeleted);
    ASSERT_NE(shownEmptyState(), nullptr);
    EXPECT_EQ(shownEmptyState()->shownSymbol(), QStringLiteral("trash"));
    EXPECT_EQ(shownEmptyMessage(), QStringLiteral("Recently Deleted is empty."));
}

TEST_F(LibraryWindowEmptyStateTest, ArchivedShowsThePaneWhoseButtonOpensTheArchiveFolder)
{
    insertNote(QStringLiteral("Trip"));
    LibraryWindow &library = makeWindow();
    settle();
    library.view().selectSection(LibrarySection::Kind::archived);
    settle();

    // Archived has a pane of its own type, so shownEmptyState() would return null here.
    auto *pane = qobject_cast<LibraryArchivedPane *>(library.shownPage());
    ASSERT_NE(pane, nullptr);
    pane->findChild<QPushButton *>(QStringLiteral("showArchiveFiles"))->click();
    // filter() keeps the recorded calls that contain this text; exactly one means that a single
    // click opens the folder once.
    EXPECT_EQ(services->calls.filter(QStringLiteral("revealArchiveFolder")).size(), 1);
}
