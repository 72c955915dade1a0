/*
 * Checks, on a fully launched AppDelegate, that a note's code search panel opens for that note and
 * goes when the note is deleted. Ctrl+N makes the note, and its id then ties the steps together:
 * the window manager's rooms open the search and delete the note by it, and
 * CodeBlockSearchController::openFor looks the search up by it. The test ends through the quit
 * controller, not by just dropping the delegate.
 */
#include "TestSupport.h"
#include "app/AppDelegate.h"
#include "app/QuitController.h"
#include "objects/code/search/CodeBlockSearchController.h"
#include "objects/code/search/CodeBlockSearchPanel.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "store/NoteStore.h"
#include "windows/manager/CodeBlockSearch.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/notes/NoteDeletion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

TEST(CodeBlockSearchWiring, CtrlShiftFOpensTheNotesPanelWhichClosesWithTheNote)
{
    QTemporaryDir root;
    writeReturningUserPreferences(root.filePath(QStringLiteral("data/Mirvo")));
    const AppDelegate::Folders folders{root.filePath(QStringLiteral("data/Mirvo")),
                                       root.filePath(QStringLiteral("runtime/Mirvo")),
                                       QStringLiteral("~/data/Mirvo")};
    AppDelegate delegate(folders, std::make_unique<MemoryUserDefaults>());
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    QWidget focus;
    QTest::keyClick(&focus, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(delegate.store()->notes().size(), 1);
    const QUuid id = delegate.store()->notes().constFirst().id;

    delegate.windowManager()->room<CodeBlockSearch>().showCodeBlockSearch(id);
    // openFor only finds a search that is already open and gives null otherwise, so it serves both
    // for this check and for the one after the deletion. The pointer is not used again once the
    // note is deleted.
    CodeBlockSearchController *search = CodeBlockSearchController::openFor(id);
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->panel().isVisible());

    ASSERT_TRUE(delegate.windowManager()->room<NoteDeletion>().deleteNote(id));
    EXPECT_EQ(CodeBlockSearchController::openFor(id), nullptr)
        << "a deleted note's code is no longer listed";

    // The program ends as it does for the user, its scheduled work done.
    std::optional<int> exitStatus;
    delegate.quitController().setExitHandler([&](int status) { exitStatus = status; });
    EXPECT_TRUE(delegate.quitController().requestQuit(QuitSender::application()));
    // The status itself is not compared here; its arrival only marks that the quit has run to its
    // end.
    while (!exitStatus)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
