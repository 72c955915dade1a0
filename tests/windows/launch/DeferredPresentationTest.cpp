/*
 * Checks that an action handed to LaunchSequence::performWhenScreenIsClear is held back while a
 * jot bar, a menu, a modal dialog or an overlay is up, and runs once when the screen is clear. The
 * action raises a counter, and advancing the scheduler lets the retries happen. The last test
 * covers something else, the date by which a stack of notes counts as last viewed.
 */
#include "TestShell.h"
#include "WindowsFixture.h"
#include "windows/launch/LaunchSequence.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/JotBarControl.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>

class DeferredPresentationTest : public WindowsFixture
{};

namespace {

// A jot bar whose visibility is a plain flag. It starts out shown, and a test can flip it without
// a window.
struct ShownJotBar final : JotBarControl
{
    bool isVisible() const override { return shown; }
    void toggle() override { shown = !shown; }
    void dismiss() override { shown = false; }
    void clearPreviousApp() override {}
    void repositionForDisplayChange() override {}
    bool shown = true;
};

} // namespace

TEST_F(DeferredPresentationTest, AnAlertWaitsWhileAJotIsBeingTyped)
{
    TestDesktop &windows = startDesktop();
    ShownJotBar bar;
    windows.setJotBar(&bar);
    int runs = 0;
    windows.room<LaunchSequence>().performWhenScreenIsClear([&runs] { ++runs; });
    // Three retry periods pass, so the action has been due and was put off again, not just not
    // reached yet.
    scheduler.advanceSeconds(LaunchSequence::screenClearRetrySeconds * 3);
    EXPECT_EQ(runs, 0);
    bar.shown = false;
    scheduler.advanceSeconds(LaunchSequence::screenClearRetrySeconds);
    EXPECT_EQ(runs, 1);
    // The bar is local and the desktop outlives it, so the pointer is taken back before the test
    // ends.
    windows.setJotBar(nullptr);
}

TEST_F(DeferredPresentationTest, AnAlertWaitsWhileAMenuIsOpen)
{
    TestDesktop &windows = startDesktop();
    QMenu menu;
    menu.addAction(QStringLiteral("Quit Mirvo"));
    // popup() returns at once, where exec() would block the test until the menu closed.
    menu.popup(QPoint(10, 10));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    int runs = 0;
    windows.room<LaunchSequence>().performWhenScreenIsClear([&runs] { ++runs; });
    scheduler.advanceSeconds(LaunchSequence::screenClearRetrySeconds * 3);
    EXPECT_EQ(runs, 0);
    menu.close();
    scheduler.advanceSeconds(LaunchSequence::screenClearRetrySeconds);
    EXPECT_EQ(runs, 1);
}

TEST_F(DeferredPresentationTest, AnActionWaitsForModalDialogsAndOverlaysAndRunsOnce)
{
    TestDesktop &windows = startDesktop();
    bool overlay = false;
    windows.shell().launch.overlayIsUp = [&overlay] {
        return overlay;
    };
    int runs = 0;
    const auto count = [&runs] {
        ++runs;
    };

    // With nothing in the way the action runs inside the call, with no retry period first.
    windows.room<LaunchSequence>().performWhenScreenIsClear(count);
    EXPECT_EQ(runs, 1);

    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    windows.room<LaunchSequence>().performWhenScreenIsClear(count);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(runs, 1);
    dialog.close();
    // The dialog is gone but an overlay came up in the meantime.
    overlay = true;
    scheduler.advanceSeconds(LaunchSequence::screenClearRetrySeconds);
    EXPECT_EQ(runs, 1);
    overlay = false;
    scheduler.advanceSeconds(LaunchSequence::screenClearRetrySeconds);
    EXPECT_EQ(runs, 2);
    // More time brings no further run: an action that has run is not tried again.
    scheduler.advanceSeconds(5);
    EXPECT_EQ(runs, 2);

    overlay = true;
    windows.room<LaunchSequence>().performWhenScreenIsClear(count);
    // The desktop goes while an action still waits. Even with the overlay down and time passing,
    // that action must not run.
    desktop.reset();
    overlay = false;
    scheduler.advanceSeconds(5);
    EXPECT_EQ(runs, 2);
}

TEST_F(DeferredPresentationTest, AStackCountsItsLatestViewedMemberLiveDatesFirst)
{
    NoteRecord older = note(QStringLiteral("older"), {100, 200, 300, 400}, false);
    older.lastViewedAt = Date(600000000);
    NoteRecord newer = note(QStringLiteral("newer"), {100, 200, 300, 400}, false);
    newer.lastViewedAt = Date(650000000);
    seedNotes({older, newer});
    TestDesktop &windows = startDesktop();

    EXPECT_EQ(windows.room<LaunchSequence>().stackLastViewedDate({older.id, newer.id}),
              Date(650000000));
    // An empty stack and an id without a note both count as never viewed.
    EXPECT_EQ(windows.room<LaunchSequence>().stackLastViewedDate({}), Date::distantPast());
    EXPECT_EQ(windows.room<LaunchSequence>().stackLastViewedDate({QUuid::createUuid()}),
              Date::distantPast());

    // Viewed just now, not yet saved.
    store->recordLastViewed(older.id);
    EXPECT_EQ(windows.room<LaunchSequence>().stackLastViewedDate({older.id, newer.id}),
              Date(launchTime));
}
