/*
 * Checks that a note's window takes its level and its desktops from the right source: the note's
 * own flags, or the stack it belongs to while it is in one. Requests to the window manager end in
 * a recording double that the fixture attaches to the opened window. The tests change the record
 * through the store or place the note in a stack, apply the level where needed, and then read the
 * window, the double or a spy on stacking changes. The last test expects an open popover to follow
 * its note.
 */
#include "PlacedStacks.h"
#include "WindowsFixture.h"
#include "ZOrderSpy.h"
#include "platform/desktop/VirtualDesktops.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowLevelFlags.h"

#include <QtGui/QWindow>

namespace {

// A window manager that keeps desktops: every request is answered and counted per window.
class NoteLevelDesktops final : public VirtualDesktops
{
public:
    // A window with no entry reads as false, so one that was never asked for counts as not being
    // on all desktops.
    QHash<const QWindow *, bool> onAll;
    // One total for all windows together, raised even by a request that changes nothing, so a
    // needless repeat can be seen.
    int requests = 0;

    bool isOnAllDesktops(const QWindow &window) const override { return onAll.value(&window); }
    bool isOnActiveDesktop(const QWindow &) const override { return true; }
    void moveToActiveDesktop(QWindow &) override {}
    bool isAvailable() const override { return true; }
    std::optional<quint32> activeDesktop() const override { return 0; }
    bool setOnAllDesktops(QWindow &window, bool all) override
    {
        ++requests;
        onAll.insert(&window, all);
        return true;
    }
};

class NoteWindowLevelTest : public WindowsFixture
{
protected:
    NoteWindow &openNote(const std::function<void(NoteRecord &)> &adjust = {})
    {
        NoteRecord record = note(QStringLiteral("level"), {100, 200, 300, 400});
        if (adjust)
            adjust(record);
        noteID = record.id;
        seedNotes({record});
        startDesktop();
        NoteWindow &noteWindow = *desktop->window(noteID);
        // Attached after the desktop has started, so requests made while the note was being opened
        // are not counted and a test begins at 0.
        noteWindow.virtualDesktops = &desktops;
        return noteWindow;
    }

    void change(const std::function<void(NoteRecord &)> &mutation)
    {
        // Goes through the store alone: the window is expected to follow the changed record
        // without a call to applyWindowLevel.
        store->updateNote(noteID, false, mutation);
    }

    NoteLevelDesktops desktops;
    QUuid noteID;
};

} // namespace

TEST_F(NoteWindowLevelTest, ShowingOnAllDesktopsReachesTheWindowManagerOnceAndComesBackOff)
{
    NoteWindow &noteWindow = openNote();
    change([](NoteRecord &record) { record.showsOnAllSpaces = true; });
    EXPECT_TRUE(noteWindow.collectionBehavior() & CollectionBehavior::canJoinAllSpaces);
    EXPECT_TRUE(desktops.onAll.value(noteWindow.windowHandle()));
    EXPECT_EQ(desktops.requests, 1);

    desktop->room<NoteWindowLevels>().applyWindowLevel(noteID);
    EXPECT_EQ(desktops.requests, 1) << "nothing is written the second time";

    // The window manager forgets a hidden window's desktops: a shown one says them again.
    noteWindow.orderOut();
    // Stands for the window manager's forgetting; only a new request can make the value true
    // again.
    desktops.onAll.clear();
    desktop->openNoteWindow(noteID, false, false, false);
    EXPECT_TRUE(desktops.onAll.value(noteWindow.windowHandle()));

    change([](NoteRecord &record) { record.showsOnAllSpaces = false; });
    EXPECT_FALSE(desktops.onAll.value(noteWindow.windowHandle()));
    // Looks at just the three bits that go with showing on all desktops, as others may rightly
    // stay set.
    EXPECT_EQ(noteWindow.collectionBehavior() &
                  (CollectionBehavior::canJoinAllSpaces | CollectionBehavior::fullScreenAuxiliary |
                   CollectionBehavior::canJoinAllApplications),
              0U);
}

TEST_F(NoteWindowLevelTest, AGluedNoteStaysAmongOrdinaryWindowsAndGoesToTheBackWhenShown)
{
    NoteWindow &noteWindow = openNote([](NoteRecord &record) {
        // Both flags are set on purpose, to show that gluing wins over floating.
        record.isFloating = true;
        record.isGluedToDesktop = true;
    });
    EXPECT_EQ(noteWindow.level(), NoteWindow::Level::Normal) << "glued is never floating";
    ZOrderSpy spy;
    // Installed after the opening, so the stacking changes made by then are not counted.
    noteWindow.installEventFilter(&spy);
    desktop->room<NoteWindowLevels>().applyWindowLevel(noteID);
    EXPECT_EQ(spy.changes, 1) << "sent behind the others";

    noteWindow.hide();
    desktop->room<NoteWindowLevels>().applyWindowLevel(noteID);
    EXPECT_EQ(spy.changes, 1) << "a hidden window is not ordered";
}

TEST_F(NoteWindowLevelTest, AStackDecidesForItsMemberAndTheNotesOwnFlagComesBack)
{
    // Has to come before the note is opened, since the shell is adjusted while the desktop starts.
    adjustShell = PlacedStacks::install;
    NoteWindow &noteWindow = openNote([](NoteRecord &record) { record.isFloating = true; });
    EXPECT_EQ(noteWindow.level(), NoteWindow::Level::Floating);

    PlacedStacks &stacks = PlacedStacks::of(*desktop);
    // A member with default values asks for no floating, which overrules the note's own flag: the
    // window drops to Normal while the record still says floating.
    StackMemberPlacement member;
    stacks.place(noteID, member);
    desktop->room<NoteWindowLevels>().applyWindowLevel(noteID);
    EXPECT_EQ(noteWindow.level(), NoteWindow::Level::Normal);
    EXPECT_TRUE(stored(noteID).isFloating);

    member.peekedOut = true;
    // These come from the stack, not from the note, whose record does not ask for all desktops.
    member.membersFloatOnTop = true;
    member.membersShowOnAllDesktops = true;
    stacks.place(noteID, member);
    desktop->room<NoteWindowLevels>().applyWindowLevel(noteID);
    EXPECT_EQ(noteWindow.level(), NoteWindow::Level::Floating);
    EXPECT_TRUE(desktops.onAll.value(noteWindow.windowHandle()));

    // Takes the note out of the stack. It still floats, now by its own flag, but leaves the other
    // desktops, as only the stack had asked for those.
    stacks.place(noteID, std::nullopt);
    desktop->room<NoteWindowLevels>().applyWindowLevel(noteID);
    EXPECT_EQ(noteWindow.level(), NoteWindow::Level::Floating);
    EXPECT_FALSE(desktops.onAll.value(noteWindow.windowHandle()));
}

TEST_F(NoteWindowLevelTest, TheOpenPopoverFollowsItsNotesLevelAndDesktops)
{
    NoteWindow &noteWindow = openNote([](NoteRecord &record) { record.isFloating = true; });
    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(noteID, false);
    ContextMenuPanel *popover = desktop->contextPopovers().value(noteID);
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(WindowLevelFlags::isFloating(*popover)) << "opened on its note's level";

    change([](NoteRecord &record) {
        record.isFloating = false;
        record.showsOnAllSpaces = true;
    });
    EXPECT_FALSE(WindowLevelFlags::isFloating(*popover));
    const quint64 followed = CollectionBehavior::canJoinAllSpaces |
                             CollectionBehavior::fullScreenAuxiliary |
                             CollectionBehavior::canJoinAllApplications;
    // Comparing with the whole mask demands all three bits; a test for nonzero would pass with
    // just one.
    EXPECT_EQ(WindowLevelFlags::collectionBehavior(*popover) & followed, followed);
    EXPECT_TRUE(desktops.onAll.value(popover->windowHandle()));
    EXPECT_EQ(popover->parentWidget(), &noteWindow);
    // Qt hides a widget when setWindowFlags is called on it, so a change of level could take the
    // popover off the screen.
    EXPECT_TRUE(popover->isVisible());
}
