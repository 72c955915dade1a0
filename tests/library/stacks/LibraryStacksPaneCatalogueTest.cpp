/*
 * Checks which stacks the pane lists, in what order, and what it says when there are none. Tests
 * launch the notes, fill the stack library before or after showing the pane, pass search and sort
 * through setInputs, and read the result from listedIDs(). Searches cover note titles and bodies,
 * taken from the store or, for an open note, from its editor.
 */
#include "LibraryStacksPaneFixture.h"
#include "NoteTextViewDriver.h"
#include "model/stacks/saved/SavedStackLibrary.h"

#include <QtWidgets/QTextEdit>

// What the pane lists, over the real catalogue and notes store.
class LibraryStacksPaneCatalogueTest : public LibraryStacksPaneFixture
{};

TEST_F(LibraryStacksPaneCatalogueTest, TheSearchReadsMembersButNeverALockedBody)
{
    const NoteRecord locked = closedNote(QStringLiteral("Vault"), QStringLiteral("buy milk"));
    const NoteRecord plain = closedNote(QStringLiteral("Errands"), QStringLiteral("post office"));
    const NoteRecord other = closedNote(QStringLiteral("Other"));
    launch({locked, plain, other});
    // Locked through the store after launch. The body remains in the store, so finding no stack
    // for "milk" has to come from the search leaving it out.
    store->updateNote(locked.id, false, [](NoteRecord &note) { note.isLocked = true; });
    ASSERT_TRUE(stored(locked.id).isLocked);
    ASSERT_TRUE(stored(locked.id).text.contains(u"milk")) << "the body is there to be found";
    // Other belongs to both library stacks, so a change to its text can affect both results at
    // once.
    const Entry home = namedEntry({locked.id, other.id}, QStringLiteral("Home"));
    const Entry town = namedEntry({plain.id, other.id}, QStringLiteral("Town"));
    savedStacks().setEntries({home, town});
    savedStacks().setBookmarks({namedEntry({plain.id}, QStringLiteral("Copy"))});
    showPane();

    // Counts library and saved stacks together, after passing the new search with a fixed sort.
    const auto listedFor = [&](const QString &search) {
        pane->setInputs({.search = search, .sort = QStringLiteral("name")});
        return listedIDs().size();
    };
    // White space alone counts as no search: two library stacks and one saved stack make 3.
    EXPECT_EQ(listedFor(QStringLiteral("  \n ")), 3) << "every library and saved stack";
    EXPECT_EQ(listedFor(QStringLiteral("milk")), 0);
    EXPECT_EQ(listedFor(QStringLiteral("vault")), 1) << "a locked note's title is searched";
    // Other is a member of Home and of Town, so the result goes from 0 to 2. Capitals and the
    // trailing blank in the next search make no difference.
    store->updateNote(other.id, false,
                      [](NoteRecord &note) { note.text = QStringLiteral("milk"); });
    // A body edit leaves the library's revision alone; the next search reads the new text.
    EXPECT_EQ(listedFor(QStringLiteral("Milk ")), 2);
    EXPECT_EQ(listedFor(QStringLiteral("office")), 2) << "the library stack and its saved copy";
}

TEST_F(LibraryStacksPaneCatalogueTest, TheCatalogueFollowsTheStackLibraryAndTheSort)
{
    const NoteRecord a = closedNote(QStringLiteral("A")), b = closedNote(QStringLiteral("B"));
    launch({a, b});
    showPane();
    EXPECT_TRUE(pane->emptyState()->isVisibleTo(pane.get()));
    EXPECT_EQ(pane->emptyState()->title(), u"Keep your notes together in stacks.");
    EXPECT_EQ(pane->emptyState()->description(), u"Create a stack from two or more notes.");
    // A blank search filters nothing, yet it is enough to change the wording from the invitation
    // to "No stacks found."
    pane->setInputs({.search = QStringLiteral(" ")});
    EXPECT_EQ(pane->emptyState()->title(), u"No stacks found.");
    pane->setInputs({});

    Entry trip0A = namedEntry({a.id}, QStringLiteral("Trip"));
    // Fixed ids, because both stacks are named "Trip" and sorting by name then falls back on the
    // id: 0A comes before 1B.
    trip0A.id = QUuid::fromString(u"0A000000-0000-4000-8000-000000000000");
    Entry trip1B = namedEntry({b.id}, QStringLiteral("Trip"));
    trip1B.id = QUuid::fromString(u"1B000000-0000-4000-8000-000000000000");
    // The other stack has no date of last use, which puts this one first in the recent order.
    trip1B.lastUsedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    int refreshed = 0;
    QObject::connect(&state(), &LibraryStacksPaneState::catalogueChanged, [&] { ++refreshed; });
    savedStacks().setEntries({trip0A, trip1B});
    // Two entries set together announce one change, not one for each entry.
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(pane->emptyState()->isVisibleTo(pane.get()));
    EXPECT_EQ(listedIDs(), (QList<QUuid>{trip1B.id, trip0A.id})) << "recent: the undated last";

    pane->setInputs({.sort = QStringLiteral("name")});
    EXPECT_EQ(listedIDs(), (QList<QUuid>{trip0A.id, trip1B.id}));
    // An unknown sort gives the same order as the recent one.
    pane->setInputs({.sort = QStringLiteral("bogus")});
    EXPECT_EQ(listedIDs(), (QList<QUuid>{trip1B.id, trip0A.id}));
    refreshed = 0;
    // Forces a paint at once, so that a recomputation started by painting would be counted before
    // the check.
    pane->grid()->viewport()->repaint();
    EXPECT_EQ(refreshed, 0) << "painting recomputes nothing";
}

TEST_F(LibraryStacksPaneCatalogueTest, AnOpenNoteIsSearchedInItsEditorsUnsavedText)
{
    NoteRecord open = note(QStringLiteral("shopping"), Rect(80, 80, 330, 480), true);
    open.title = QStringLiteral("List");
    openNotes({open});
    // A member the store lacks is skipped.
    savedStacks().setEntries({namedEntry({QUuid::createUuid(), open.id}, QStringLiteral("Week"))});
    showPane();

    MirvoTextView *view = desktop->noteTextView(open.id);
    ASSERT_NE(view, nullptr);
    // Typing goes into the editor itself and not through the store, which leaves the two texts
    // different.
    QTextEdit &editor = textEditOf(*view);
    editor.moveCursor(QTextCursor::End);
    editor.insertPlainText(QStringLiteral(" zebra"));
    ASSERT_FALSE(stored(open.id).text.contains(u"zebra")) << "not saved yet";
    // The store does not have this word yet, so a match can only come from the open editor; upper
    // case also shows that case is ignored.
    pane->setInputs({.search = QStringLiteral("ZEBRA")});
    EXPECT_EQ(listedIDs().size(), 1);
}
