/*
 * Checks that asking the keyword graph state to show a keyword brings up the library on its graph,
 * across a fully launched AppDelegate. The request goes in through KeywordGraphState, and the
 * result is read from the library window, its view state and the stored defaults. The first test
 * covers a closed and then an open library; the second starts from sections that have to be left
 * for all notes.
 */
#include "TestSupport.h"
#include "app/AppDelegate.h"
#include "capture/CaptureService.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryWindow.h"
#include "model/keywords/KeywordGraphState.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Finds the library among the top-level windows by object name, since the test gets no pointer
// from showInGraph. Returns null when there is none, or when the window of that name is not a
// LibraryWindow.
LibraryWindow *keywordGraphLibraryWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(LibraryWindowIdentity::objectName))
            return qobject_cast<LibraryWindow *>(window);
    }
    return nullptr;
}

} // namespace

TEST(KeywordGraphWiring, ShowInGraphOpensTheLibraryOnItsGraph)
{
    QTemporaryDir root;
    writeReturningUserPreferences(root.filePath(u"data/Mirvo"_s));
    const AppDelegate::Folders folders{root.filePath(u"data/Mirvo"_s),
                                       root.filePath(u"runtime/Mirvo"_s), u"~/data/Mirvo"_s};
    AppDelegate delegate(folders, std::make_unique<MemoryUserDefaults>());
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    ASSERT_NE(delegate.keywordGraph(), nullptr);
    KeywordGraphState &graph = *delegate.keywordGraph();

    // No library yet: the one that opens reads the graph mode.
    graph.showInGraph(u"kiwi"_s);
    // Looked up without turning the event loop, so the window must exist when showInGraph returns;
    // only its becoming visible is waited for.
    QPointer<LibraryWindow> library = keywordGraphLibraryWindow();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return library->isVisible(); }));
    EXPECT_EQ(library->view().state().viewModeRaw, u"graph"_s);
    ASSERT_TRUE(processEventsUntil([&] {
        // The pane can still be null on the first turns, so it is tested before it is asked
        // whether it is visible.
        return library->keywordGraphPane() && library->keywordGraphPane()->isVisible();
    }));

    // An open library turns to the graph too.
    library->view().setViewModeRaw(u"list"_s);
    graph.showInGraph(u"lime"_s);
    // The same pointer means the open window was reused and no second library was made.
    EXPECT_EQ(keywordGraphLibraryWindow(), library.data());
    EXPECT_EQ(library->view().state().viewModeRaw, u"graph"_s);
    EXPECT_EQ(delegate.defaults().value<QString>("libraryViewMode"), u"graph"_s);
    // The request carries a number besides the keyword: kiwi was the first call and lime the
    // second, hence 2.
    EXPECT_EQ(graph.focusRequest(), (KeywordGraphState::FocusRequest{u"lime"_s, 2}));
}

TEST(KeywordGraphWiring, ShowInGraphFromASectionWithoutAGraphTurnsToAllNotes)
{
    QTemporaryDir root;
    writeReturningUserPreferences(root.filePath(u"data/Mirvo"_s));
    const AppDelegate::Folders folders{root.filePath(u"data/Mirvo"_s),
                                       root.filePath(u"runtime/Mirvo"_s), u"~/data/Mirvo"_s};
    AppDelegate delegate(folders, std::make_unique<MemoryUserDefaults>());
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    delegate.keywordGraph()->showInGraph(u"kiwi"_s);
    QPointer<LibraryWindow> library = keywordGraphLibraryWindow();
    ASSERT_NE(library, nullptr);
    for (const LibrarySection::Kind kind :
         {LibrarySection::Kind::stacks, LibrarySection::Kind::reminders,
          LibrarySection::Kind::recentlyEdited, LibrarySection::Kind::recentlyDeleted}) {
        SCOPED_TRACE(int(kind));
        // Each round moves away from all notes and sets a search, so the checks below cannot pass
        // on what the round before left behind.
        library->view().selectSection(kind);
        library->view().setSearch(u"kiwi"_s);
        delegate.keywordGraph()->showInGraph(u"lime"_s);
        EXPECT_EQ(library->view().state().section, LibrarySection(LibrarySection::Kind::all));
        // The search for kiwi has to go, not just the section.
        EXPECT_TRUE(library->view().state().search.isEmpty());
        EXPECT_EQ(library->view().state().effectiveViewMode(), LibraryViewMode::graph);
    }
}
