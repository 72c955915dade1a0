/*
 * Sends a library window the requests that reach it from outside: being activated, a new note
 * asked for elsewhere, and a saved stack asked to come into focus. Each test opens the window over
 * the recording services, triggers the request, then reads the recorded calls or the view's
 * section and selection. The calls list is cleared just before a trigger wherever the test counts
 * or compares its lines.
 */
#include "LibraryWindowFixture.h"
#include "library/view/LibraryView.h"
#include "model/library/LibrarySelection.h"

#include <QtWidgets/QApplication>

using SectionKind = LibrarySection::Kind;

namespace {

class LibraryWindowRequestsTest : public LibraryWindowFixture
{
protected:
    // makeWindow leaves the window hidden until its first pass has run; settle runs that pass, so
    // callers get a window that can be activated.
    LibraryWindow &shownWindow()
    {
        LibraryWindow &library = makeWindow();
        settle();
        return library;
    }
};

} // namespace

TEST_F(LibraryWindowRequestsTest, BecomingActiveCommitsWhatTheNoteWindowsHold)
{
    LibraryWindow &library = shownWindow();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return other.isActiveWindow(); }));
    // Cleared once the focus has left the library, so the count of 1 below comes from this one
    // activation.
    services->calls.clear();

    library.activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return library.isActiveWindow(); }));
    EXPECT_EQ(services->calls.count(QStringLiteral("commitEditors")), 1);

    // Another window taking the keys commits nothing.
    other.activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return other.isActiveWindow(); }));
    EXPECT_EQ(services->calls.count(QStringLiteral("commitEditors")), 1);
}

TEST_F(LibraryWindowRequestsTest, NewNoteFromElsewhereIsMadeInTheWindowUntilItCloses)
{
    LibraryWindow &library = shownWindow();
    const QUuid created = store->createNote(Rect(0, 0, 200, 200)).id;
    // The recorder hands out nextCreated without making a note, so the note must already be in the
    // store for the view to select it.
    services->nextCreated = store->noteByID(created);
    services->calls.clear();

    services->requestNewNoteInLibrary();
    EXPECT_EQ(services->calls, QStringList{QStringLiteral("create")});
    EXPECT_TRUE(library.view().selection().contains(created));

    // From Favorites the note is selected in All Notes on a later turn: a window closed before
    // it comes selects nothing.
    library.view().selectSection(LibrarySection(SectionKind::favorites));
    services->nextCreated = store->noteByID(store->createNote(Rect(0, 0, 200, 200)).id);
    services->requestNewNoteInLibrary();
    EXPECT_EQ(library.view().state().section.kind(), SectionKind::all);
    // Deleted before another turn runs, so settle would expose a selection still waiting for the
    // destroyed window.
    delete window;
    settle();

    services->calls.clear();
    services->requestNewNoteInLibrary();
    EXPECT_TRUE(services->calls.isEmpty());
}

TEST_F(LibraryWindowRequestsTest, ASavedStackAskedForShowsStacksAlsoWhenAskedBeforeTheWindowOpened)
{
    const QUuid stack = QUuid::createUuid();
    // Set as a plain field because nobody listens yet; the window receives it when it registers
    // for requests.
    services->savedStackFocusRequest = stack;
    LibraryWindow &library = shownWindow();
    EXPECT_EQ(library.view().state().section.kind(), SectionKind::stacks);

    library.view().selectSection(LibrarySection(SectionKind::favorites));
    library.view().setSearch(QStringLiteral("budget"));
    // Passing none is a change from the first stack, so the callback does run and must leave
    // section and search alone.
    services->setSavedStackFocusRequest(std::nullopt);
    EXPECT_EQ(library.view().state().section.kind(), SectionKind::favorites) << "none asks nothing";
    services->setSavedStackFocusRequest(QUuid::createUuid());
    EXPECT_EQ(library.view().state().section.kind(), SectionKind::stacks);
    EXPECT_TRUE(library.view().state().search.isEmpty());
}
