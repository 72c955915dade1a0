/*
 * Starts a real AppDelegate on folders inside a temporary directory with an in-memory defaults
 * store, and checks what launch sets up, what quitting saves and what goes when the delegate does.
 * The first test follows the default keys, the instance lock and a handoff sent from a second
 * thread. The others write preferences into the data folder before launch, then work through the
 * window manager. No event loop runs in the background, so a test that waits for a socket, a
 * window or the exit status has to turn the loop itself.
 */
#include "TestSupport.h"
#include "app/AppDelegate.h"
#include "app/QuitController.h"
#include "app/instance/InstanceHandoffClient.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/process/SingleInstanceLock.h"
#include "store/NoteStore.h"
#include "store/files/NotesFile.h"
#include "windows/launch/LaunchPrompts.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <future>
#include <gtest/gtest.h>

TEST(AppDelegate, LaunchHoldsTheInstanceLockListensForHandoffsAndSetsItsDefaults)
{
    QTemporaryDir root;
    const AppDelegate::Folders folders{root.filePath(QStringLiteral("data/Mirvo")),
                                       root.filePath(QStringLiteral("runtime/Mirvo")),
                                       QStringLiteral("~/data/Mirvo")};
    auto defaults = std::make_unique<MemoryUserDefaults>();
    // The delegate takes over the pointer below, but the object itself does not move, so this
    // reference lets the test read what launch writes. It holds for as long as the delegate keeps
    // the store.
    MemoryUserDefaults &stored = *defaults;
    stored.setValue(AppDelegate::retiredKeywordGraphPositionsKey, QStringLiteral("{}"));
    stored.setValue(AppDelegate::retiredKeywordGraphPinnedKey, QStringLiteral("[]"));
    // The two earlier keys fare differently: the tooltip delay of 250 is dropped and 400 stands
    // under the current key, while the consent version of 1 is carried over to the key that
    // LaunchPrompts names.
    stored.setValue(AppDelegate::earlierToolTipDelayKey, 250);
    stored.setValue(AppDelegate::earlierSyncConsentGateVersionKey, qint64(1));

    AppDelegate delegate(folders, std::move(defaults));
    // Construction alone does not make the delegate current; launch does.
    EXPECT_EQ(AppDelegate::current(), nullptr);
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    EXPECT_EQ(AppDelegate::current(), &delegate);

    EXPECT_FALSE(stored.contains(AppDelegate::retiredKeywordGraphPositionsKey));
    EXPECT_FALSE(stored.contains(AppDelegate::retiredKeywordGraphPinnedKey));
    EXPECT_EQ(stored.value<int>(AppDelegate::toolTipDelayKey), 400);
    EXPECT_FALSE(stored.contains(AppDelegate::earlierToolTipDelayKey));
    EXPECT_FALSE(stored.contains(AppDelegate::earlierSyncConsentGateVersionKey));
    EXPECT_EQ(stored.value<qint64>(LaunchPrompts::cloudConsentGateVersionKey), 1);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 400);
    EXPECT_NE(delegate.globalShortcuts(), nullptr);

    // The lock sits beside the data folder, which the data export packs and the import swaps.
    EXPECT_FALSE(QDir(folders.data).exists(QLatin1String(SingleInstanceLock::fileName)));
    // absoluteDir drops the last part of the path, so for data/Mirvo the lock file is sought in
    // data. The delegate is still alive and holds it, so a second acquire has to fail, and it
    // reports HeldByAnotherProcess even though both attempts come from this one process.
    const auto second =
        SingleInstanceLock::acquire(QFileInfo(folders.data)
                                        .absoluteDir()
                                        .filePath(QLatin1String(SingleInstanceLock::fileName)));
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error(), InstanceLockError::HeldByAnotherProcess);

    QSignalSpy handoffs(&delegate, &AppDelegate::handoffReceived);
    const InstanceHandoff handoff{{QStringLiteral("mirvo://note/1")}, QStringLiteral("/")};
    // The send runs on its own thread because the delegate takes the handoff in on this thread's
    // event loop, which a blocking call here would stop. The captured folders and handoff are
    // declared earlier and outlive the future, whose destructor waits for the thread.
    auto sent = std::async(std::launch::async, [&] {
        return sendInstanceHandoff(
            QDir(folders.runtime).filePath(QLatin1String(InstanceHandoff::socketName)), handoff,
            5000);
    });
    // A wait of zero only asks whether the send is done, so the loop keeps turning for the
    // delegate in between.
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(sent.get().has_value());
    ASSERT_EQ(handoffs.count(), 1);
    EXPECT_EQ(handoffs.at(0).at(0).value<InstanceHandoff>(), handoff);
}

TEST(AppDelegate, LaunchOpensTheNotesAndTheQuitPathSavesThem)
{
    QTemporaryDir root;
    writeReturningUserPreferences(root.filePath(QStringLiteral("data/Mirvo")));
    const AppDelegate::Folders folders{root.filePath(QStringLiteral("data/Mirvo")),
                                       root.filePath(QStringLiteral("runtime/Mirvo")),
                                       QStringLiteral("~/data/Mirvo")};
    AppDelegate delegate(folders, std::make_unique<MemoryUserDefaults>());
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    ASSERT_NE(delegate.store(), nullptr);
    ASSERT_NE(delegate.windowManager(), nullptr);

    // Ctrl+N while the program is in front, caught before any window sees it.
    QWidget focus;
    QTest::keyClick(&focus, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(delegate.store()->notes().size(), 1);
    const QUuid id = delegate.store()->notes().constFirst().id;
    ASSERT_NE(asWidget(delegate.windowManager()->window(id)), nullptr);
    EXPECT_TRUE(asWidget(delegate.windowManager()->window(id))->isVisible());

    std::optional<int> exitStatus;
    // The handler is given the exit status, so the test can note it and carry on with its checks.
    delegate.quitController().setExitHandler([&](int status) { exitStatus = status; });
    EXPECT_TRUE(delegate.quitController().requestQuit(QuitSender::application()));
    // The file is read before the event loop turns again, so the save has to be complete by the
    // time requestQuit returns. The exit status may come later.
    const NotesFile::ReadResult saved =
        NotesFile::read(QDir(folders.data).filePath(QStringLiteral("notes.json")));
    ASSERT_EQ(saved.notes.size(), 1);
    EXPECT_EQ(saved.notes.constFirst().id, id);
    // Quitting must not store the note as closed: its window was open, and the file has to say so.
    EXPECT_TRUE(saved.notes.constFirst().isOpen);
    // This loop has no time limit: if the handler were not called, the test would hang instead of
    // failing.
    while (!exitStatus)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(*exitStatus, 0);
}

// The library is a top-level window no one parents, made over the window manager and the keyword
// services: left open at exit, it goes with the delegate, and its keys, which read those services
// when the focus moves, are not called after them.
TEST(AppDelegate, AnOpenLibraryGoesWithTheDelegate)
{
    QTemporaryDir root;
    writeReturningUserPreferences(root.filePath(QStringLiteral("data/Mirvo")));
    const AppDelegate::Folders folders{root.filePath(QStringLiteral("data/Mirvo")),
                                       root.filePath(QStringLiteral("runtime/Mirvo")),
                                       QStringLiteral("~/data/Mirvo")};
    // Declared outside the block so that it outlives the delegate. QPointer turns null when the
    // widget is destroyed, so the check at the end tells a deleted window from a merely hidden
    // one.
    QPointer<QWidget> library;
    {
        AppDelegate delegate(folders, std::make_unique<MemoryUserDefaults>());
        ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
        delegate.windowManager()->openLibrary();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(NoteActivation::libraryWindowIdentifier))
                library = window;
        ASSERT_NE(library, nullptr);
        ASSERT_TRUE(processEventsUntil([&] { return library->isVisible(); }));
        library->activateWindow();
    }
    EXPECT_TRUE(library.isNull());
}

// The preferences window is another such window over the window manager's services: left open
// at exit it goes with the delegate, before the window manager it tells that it closed.
TEST(AppDelegate, AnOpenPreferencesWindowGoesWithTheDelegate)
{
    QTemporaryDir root;
    writeReturningUserPreferences(root.filePath(QStringLiteral("data/Mirvo")));
    const AppDelegate::Folders folders{root.filePath(QStringLiteral("data/Mirvo")),
                                       root.filePath(QStringLiteral("runtime/Mirvo")),
                                       QStringLiteral("~/data/Mirvo")};
    QPointer<QWidget> preferences;
    {
        AppDelegate delegate(folders, std::make_unique<MemoryUserDefaults>());
        ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
        // The action can be unset, so the test stops here before calling an empty one.
        ASSERT_TRUE(delegate.windowManager()->openPreferencesAction);
        delegate.windowManager()->openPreferencesAction();
        // topLevelWidgets also lists hidden windows, hence the extra test for visibility.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (NotesForPreferences::isPreferencesWindow(*window) && window->isVisible())
                preferences = window;
        ASSERT_NE(preferences, nullptr);
        EXPECT_EQ(preferences->windowTitle(), "General");
    }
    EXPECT_TRUE(preferences.isNull());
}
