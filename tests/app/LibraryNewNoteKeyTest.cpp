/*
 * Starts the application delegate inside the test and follows Ctrl+N from the library window to
 * the note store. The key press must add one note that the library selects and that gets no window
 * of its own. Once the library window is deleted, the same request from the window manager must
 * add nothing. The steps depend on each other: launch, open the library, make it active, then
 * press the key.
 */
#include "TestSupport.h"
#include "app/AppDelegate.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryWindow.h"
#include "model/library/LibrarySelection.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// Searches the top-level widgets by object name. The result is null when no such window exists, or
// when the widget with that name is not a LibraryWindow.
LibraryWindow *newNoteKeyLibraryWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(LibraryWindowIdentity::objectName))
            return qobject_cast<LibraryWindow *>(window);
    }
    return nullptr;
}

} // namespace

TEST(LibraryNewNoteKey, CtrlNInTheLibraryMakesTheNoteThereUntilTheWindowCloses)
{
    QTemporaryDir root;
    writeReturningUserPreferences(root.filePath(QStringLiteral("data/Mirvo")));
    const AppDelegate::Folders folders{root.filePath(QStringLiteral("data/Mirvo")),
                                       root.filePath(QStringLiteral("runtime/Mirvo")),
                                       QStringLiteral("~/data/Mirvo")};
    AppDelegate delegate(folders, std::make_unique<MemoryUserDefaults>());
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    NoteWindowManager &manager = *delegate.windowManager();
    NoteStore &store = *delegate.store();

    manager.shellFamilies().application.openLibrary();
    // The QPointer turns null by itself if the window is destroyed, so a wait below does not keep
    // a dangling address.
    QPointer<LibraryWindow> library = newNoteKeyLibraryWindow();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return library->isVisible(); }));
    library->activateWindow();
    // Window shortcuts are matched in the active window, and activation arrives through the event
    // loop; a key sent too early could be lost.
    ASSERT_TRUE(processEventsUntil([&] { return library->isActiveWindow(); }));

    QTest::keyClick(library, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(processEventsUntil([&] { return store.notes().size() == 1; }));
    const QUuid id = store.notes().constFirst().id;
    EXPECT_EQ(manager.window(id), nullptr) << "made in the library, not on the desktop";
    EXPECT_TRUE(library->view().selection().contains(id));

    // The window is gone: the request reaches nobody.
    delete library;
    // Sends the request directly, since there is no window left to press a key in. The count stays
    // at the one note made before.
    Q_EMIT manager.libraryCreateNoteRequested();
    EXPECT_EQ(store.notes().size(), 1);
}
