/*
 * Checks how a note window is brought to the virtual desktop in view, who hears of its arrival,
 * and what happens to the stack it leaves. A fake desktop service counts move requests and lets a
 * window arrive after a set time on the scheduler's clock, so the window's polling can be stepped
 * through exactly. Most tests open a note, hand its window the fake, ask for the move and advance
 * time. One test stands apart and checks how an environment variable changes the peek shortcut's
 * binding.
 */
#include "PlacedStacks.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/host/NoteWindowHost.h"
#include "platform/desktop/VirtualDesktops.h"
#include "windows/manager/ShellPresence.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>

namespace {

// Desktops as a window manager keeps them: a window asked to move reaches the desktop in view
// `secondsToArrive` after the request, or never. Time decides, not the number of looks, since
// the rail and hover also ask where a window is.
class FakeVirtualDesktops final : public VirtualDesktops
{
public:
    // Keeps a reference to the clock, so the clock must outlive this object. The fixture passes
    // the one its scheduler runs on, which makes advanceSeconds() move both the polling and the
    // arrival.
    explicit FakeVirtualDesktops(const Clock &clock) : m_clock(clock) {}

    bool onAllDesktops = false;
    bool onActiveDesktop = false;
    // Zero means in view as soon as a move is requested; an empty value means it never arrives.
    std::optional<double> secondsToArrive = 0;
    int moveRequests = 0;

    bool isOnAllDesktops(const QWindow &) const override { return onAllDesktops; }
    bool isOnActiveDesktop(const QWindow &) const override
    {
        // The request count guards the time check, because the moment of the move means nothing
        // before the first request. After that, arrival is judged from the latest request.
        if (moveRequests > 0 && secondsToArrive &&
            m_clock.monotonicNow() >= m_movedAt + Clock::seconds(*secondsToArrive))
            return true;
        return onActiveDesktop || onAllDesktops;
    }
    void moveToActiveDesktop(QWindow &) override
    {
        ++moveRequests;
        m_movedAt = m_clock.monotonicNow();
    }

private:
    const Clock &m_clock;
    Clock::Instant m_movedAt;
};

// Holds only the latest list, since each registration replaces the one before it.
class RecordingShortcutRegistry final : public GlobalShortcutRegistry
{
public:
    void registerBindings(const QList<GlobalShortcutBinding> &registered) override
    {
        bindings = registered;
    }
    void pauseForCapture() override {}
    bool isPausedForCapture() const override { return false; }
    QList<TakenGlobalShortcut> takenByOtherPrograms() const override { return {}; }
    void retryTakenShortcuts() override {}
    QList<GlobalShortcutBinding> bindings;
};

} // namespace

class NoteSpacesTest : public WindowsFixture
{
protected:
    // The fake goes in after launch, so its count covers just what the test itself asks for. The
    // note is also marked as hidden by the user, which lets a test see that bringing it over
    // clears the mark.
    NoteWindow &openNoteOnAnotherDesktop()
    {
        const NoteRecord record = note(QStringLiteral("away"), {100, 200, 300, 400});
        seedNotes({record});
        TestDesktop &windows = startDesktop();
        noteID = record.id;
        NoteWindow &noteWindow = *windows.window(record.id);
        noteWindow.virtualDesktops = &desktops;
        windows.userHiddenNotes().insert(record.id);
        return noteWindow;
    }

    FakeVirtualDesktops desktops{scheduler.clock()};
    QUuid noteID;
    int arrivals = 0;
};

TEST_F(NoteSpacesTest, ANoteBroughtToTheDesktopInViewIsShownAndReportsItsArrival)
{
    NoteWindow &noteWindow = openNoteOnAnotherDesktop();
    // Arrival falls between two polls on purpose: after three the window is still away, and the
    // fourth, at 4 against 3.5, is the first that can see it.
    desktops.secondsToArrive = 3.5 * NoteWindow::spaceArrivalPollSeconds;

    noteWindow.bringToActiveSpace([this] { ++arrivals; });
    EXPECT_EQ(desktops.moveRequests, 1);
    EXPECT_TRUE(noteWindow.isVisible());
    EXPECT_FALSE(desktop->userHiddenNotes().contains(noteID));
    scheduler.advanceSeconds(3 * NoteWindow::spaceArrivalPollSeconds);
    EXPECT_EQ(arrivals, 0) << "still on its way";
    scheduler.advanceSeconds(NoteWindow::spaceArrivalPollSeconds);
    EXPECT_EQ(arrivals, 1);
    // More time passes after the arrival to show that the completion runs once and not at every
    // later poll.
    scheduler.advanceSeconds(2);
    EXPECT_EQ(arrivals, 1) << "the watch ended";
}

TEST_F(NoteSpacesTest, ASecondCallReplacesTheFirstWatch)
{
    NoteWindow &noteWindow = openNoteOnAnotherDesktop();
    desktops.secondsToArrive = 2.5 * NoteWindow::spaceArrivalPollSeconds;
    int firstArrivals = 0;

    noteWindow.bringToActiveSpace([&firstArrivals] { ++firstArrivals; });
    // One poll passes first, so the first watch is already running when it is replaced. The window
    // is not due until 2.5 polls, so the first completion cannot have fired yet.
    scheduler.advanceSeconds(NoteWindow::spaceArrivalPollSeconds);
    noteWindow.bringToActiveSpace([this] { ++arrivals; });
    scheduler.advanceSeconds(1);
    EXPECT_EQ(firstArrivals, 0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(NoteSpacesTest, AWindowThatNeverArrivesOrIsOnEveryDesktopGetsNoCompletion)
{
    NoteWindow &noteWindow = openNoteOnAnotherDesktop();
    // With no arrival, the watch has to give up by itself. Waiting a second past its limit shows
    // that giving up does not run the completion.
    desktops.secondsToArrive.reset();
    noteWindow.bringToActiveSpace([this] { ++arrivals; });
    scheduler.advanceSeconds(NoteWindow::spaceArrivalWatchSeconds + 1);
    EXPECT_EQ(arrivals, 0);

    // Hidden first, so that the last check can tell whether the call showed the window again. The
    // request count of 1 comes from the first half of the test.
    noteWindow.hide();
    desktops.onAllDesktops = true;
    noteWindow.bringToActiveSpace([this] { ++arrivals; });
    scheduler.advanceSeconds(NoteWindow::spaceArrivalWatchSeconds + 1);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(desktops.moveRequests, 1) << "a window on every desktop is not moved";
    EXPECT_FALSE(noteWindow.isVisible()) << "nor shown";
}

TEST_F(NoteSpacesTest, ShowingANoteOnAnotherDesktopPullsItOverButLeavesOneInViewAlone)
{
    NoteWindow &noteWindow = openNoteOnAnotherDesktop();
    EXPECT_TRUE(desktop->openNoteWindow(noteID, true, false, false));
    EXPECT_EQ(desktops.moveRequests, 1);
    EXPECT_TRUE(noteWindow.isVisible());

    // Now the window counts as in view, so opening it again must leave the request count at 1.
    desktops.onActiveDesktop = true;
    EXPECT_TRUE(desktop->openNoteWindow(noteID, true, false, false));
    EXPECT_EQ(desktops.moveRequests, 1);
}

TEST_F(NoteSpacesTest, OnlyAVisibleNoteOnTheDesktopInViewCounts)
{
    NoteWindow &noteWindow = openNoteOnAnotherDesktop();
    // A visible window that is not a note. It must not count, even when it comes first in the
    // list.
    QWidget otherWindow;
    otherWindow.show();

    EXPECT_FALSE(NoteWindowHost::anyVisibleOnActiveSpace({}));
    EXPECT_FALSE(NoteWindowHost::anyVisibleOnActiveSpace({&otherWindow, &noteWindow}))
        << "on another desktop";
    // Only this flag changes between the two checks, so the desktop alone decides the answer;
    // hiding the note below then tests visibility alone.
    desktops.onActiveDesktop = true;
    EXPECT_TRUE(NoteWindowHost::anyVisibleOnActiveSpace({&otherWindow, &noteWindow}));
    noteWindow.hide();
    EXPECT_FALSE(NoteWindowHost::anyVisibleOnActiveSpace({&noteWindow}));
}

TEST_F(NoteSpacesTest, OnlyTheExactLegacyValueMakesThePeekKeyBringTheProgramForward)
{
    RecordingShortcutRegistry registry;
    startDesktop(false);
    desktop->shell().application.globalShortcuts = &registry;
    // Looks the peek shortcut up by its ID, 4, in the latest list. A missing binding reads as
    // false, so the first case, which expects true, also proves that the binding is registered.
    const auto peekActivatesApp = [&registry] {
        const auto peek = std::ranges::find(registry.bindings, 4U, &GlobalShortcutBinding::id);
        return peek != registry.bindings.end() && peek->activatesApp;
    };
    const std::pair<const char *, bool> cases[] = {
        {"legacy", true}, {"Legacy", false}, {"", false}, {"legacy ", false}};
    // The variable is read again at each applyShortcutPreferences(), so no restart is needed
    // between cases. The match is exact: a capital letter or a trailing space is enough to turn it
    // off.
    for (const auto &[value, legacy] : cases) {
        qputenv("MIRVO_FULLSCREEN_PEEK_ACTIVATION", value);
        desktop->room<ShellPresence>().applyShortcutPreferences();
        EXPECT_EQ(peekActivatesApp(), legacy) << value;
    }
    // The variable belongs to the whole process, so removing it tests the unset case and also
    // keeps it from reaching later tests.
    qunsetenv("MIRVO_FULLSCREEN_PEEK_ACTIVATION");
    desktop->room<ShellPresence>().applyShortcutPreferences();
    EXPECT_FALSE(peekActivatesApp());
}

TEST_F(NoteSpacesTest, AStackMemberLeavingForTheDesktopInViewTakesItsPilesChromeDown)
{
    // Has to be set before the note is opened, because that call starts the desktop and builds the
    // shell.
    adjustShell = PlacedStacks::install;
    NoteWindow &noteWindow = openNoteOnAnotherDesktop();
    PlacedStacks &stacks = PlacedStacks::of(*desktop);
    QList<QUuid> tornDown;
    desktop->shell().stacks.tearDownStackChrome = [&tornDown](const QUuid &stackID) {
        tornDown.append(stackID);
    };
    // Each variant below differs from this placement in a single field, so a failure points to the
    // one condition that was missed.
    StackMemberPlacement inPile;
    inPile.stackID = QUuid::createUuid();
    inPile.layoutFrame = Rect(100, 200, 300, 400);
    StackMemberPlacement onEveryDesktop = inPile;
    onEveryDesktop.membersShowOnAllDesktops = true;
    StackMemberPlacement peeked = inPile;
    peeked.peekedOut = true;
    StackMemberPlacement notLaidOut = inPile;
    notLaidOut.layoutFrame.reset();

    // In turn: no stack at all, a pile shown on every desktop, a member peeked out, and a member
    // without a layout frame. None of these may take the chrome down.
    for (const std::optional<StackMemberPlacement> &staysUp :
         {std::optional<StackMemberPlacement>(), std::optional(onEveryDesktop),
          std::optional(peeked), std::optional(notLaidOut)}) {
        stacks.place(noteID, staysUp);
        noteWindow.bringToActiveSpace();
    }
    EXPECT_TRUE(tornDown.isEmpty());

    // The plain placement runs last, so the list must hold exactly one entry, and the four calls
    // before it are shown to have added none.
    stacks.place(noteID, inPile);
    noteWindow.bringToActiveSpace();
    EXPECT_EQ(tornDown, QList<QUuid>{inPile.stackID});
}
