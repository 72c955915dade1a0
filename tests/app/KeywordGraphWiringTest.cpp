#include "TestSupport.h"
#include "app/AppDelegate.h"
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
    QPointer<LibraryWindow> library = keywordGraphLibraryWindow();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return library->isVisible(); }));
    EXPECT_EQ(library->view().state().viewModeRaw, u"graph"_s);
    // Until the graph pane exists, the graph mode shows the cards.
    EXPECT_EQ(library->view().state().paneViewMode(), LibraryViewMode::cards);

    // An open library turns to the graph too.
    library->view().setViewModeRaw(u"list"_s);
    graph.showInGraph(u"lime"_s);
    EXPECT_EQ(keywordGraphLibraryWindow(), library.data());
    EXPECT_EQ(library->view().state().viewModeRaw, u"graph"_s);
    EXPECT_EQ(delegate.defaults().value<QString>("libraryViewMode"), u"graph"_s);
    EXPECT_EQ(graph.focusRequest(), (KeywordGraphState::FocusRequest{u"lime"_s, 2}));
}
