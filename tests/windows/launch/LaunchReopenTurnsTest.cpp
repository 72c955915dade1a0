/*
 * Checks how open notes come back at launch: a first batch of windows opens inside startDesktop,
 * and the rest open when the scheduler next runs its due work. Each test seeds more notes than
 * that batch holds, starts the desktop and looks at or disturbs the half-finished launch; all but
 * the slot test then call scheduler.runDue() to let it finish. Seeded notes, the last used note
 * and a saved snapshot must be in place before startDesktop, because the launch reads them there.
 */
#include "WindowsFixture.h"
#include "model/placement/NotePlacement.h"
#include "widgets/VisibleWindows.h"
#include "windows/launch/LaunchSequence.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/launch/LaunchVisibilitySnapshot.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/notes/NewNotes.h"

#include <algorithm>
#include <iterator>

namespace {

class LaunchReopenTurnsTest : public WindowsFixture
{
protected:
    // More open notes than the launch opens at once, cascaded down the screen; the first is the
    // note used last, so they open in the stored order.
    QList<NoteRecord> launchTurnsSeed(qsizetype openedLater)
    {
        QList<NoteRecord> notes;
        const qsizetype count = LaunchSequence::launchWindowsOpenedAtOnce + openedLater;
        // Each note sits 20 to the right of the one before and 10 lower, as y grows upwards: i = 3
        // gives {100, 470, 300, 330}.
        for (qsizetype i = 0; i < count; ++i)
            notes.append(note(QStringLiteral("note %1").arg(i),
                              {40.0 + 20 * double(i), 500.0 - 10 * double(i), 300, 330}));
        seedNotes(notes);
        useLast(notes.constFirst().id);
        return notes;
    }

    void useLast(const QUuid &noteID)
    {
        defaults.setValue(LastViewedNote::lastUsedNoteKey, Identifier::text(noteID));
    }

    static QList<QUuid> launchTurnsIDs(const QList<NoteRecord> &notes)
    {
        QList<QUuid> ids;
        std::ranges::transform(notes, std::back_inserter(ids), &NoteRecord::id);
        return ids;
    }
};

} // namespace

TEST_F(LaunchReopenTurnsTest, TheRestOpenOnLaterTurnsAndTheLaunchVisibilityWaitsForTheLast)
{
    // Six more than the first batch, so the last note, which the snapshot hides, cannot have a
    // window until a later turn.
    const QList<NoteRecord> notes = launchTurnsSeed(6);
    // Opened on the last turn, and hidden when the program quit.
    const QUuid hidden = notes.constLast().id;
    LaunchVisibilitySnapshot snapshot;
    snapshot.hiddenNoteIDs = {hidden};
    LaunchVisibilitySnapshot::save(snapshot, defaults);

    TestDesktop &windows = startDesktop();
    EXPECT_EQ(windows.openWindowIDs(),
              launchTurnsIDs(notes).first(LaunchSequence::launchWindowsOpenedAtOnce));
    EXPECT_TRUE(windows.room<LaunchSequence>().isReopeningAtLaunch());
    // The snapshot has to stay pending here: the note it hides has no window yet.
    EXPECT_TRUE(windows.room<LaunchVisibility>().pendingLaunchVisibility.has_value());

    scheduler.runDue();
    EXPECT_FALSE(windows.room<LaunchSequence>().isReopeningAtLaunch());
    EXPECT_EQ(windows.openWindowIDs(), launchTurnsIDs(notes)) << "in the stored order";
    // Activation reaches a widget through the event loop, so this waits for it instead of checking
    // once.
    EXPECT_TRUE(processEventsUntil([&] {
        return windows.windowWidget(notes.constFirst().id)->isActiveWindow();
    })) << "the last used note has the keyboard";
    EXPECT_FALSE(windows.room<LaunchVisibility>().pendingLaunchVisibility.has_value());
    EXPECT_FALSE(windows.windowWidget(hidden)->isVisible());
    EXPECT_TRUE(windows.windowWidget(notes.constFirst().id)->isVisible());
}

// So it has the keyboard the moment the first note shows, however many follow (this platform
// activates every window it shows; tests/e2e checks the keyboard under a window manager).
TEST_F(LaunchReopenTurnsTest, TheNoteUsedLastOpensFirst)
{
    const QList<NoteRecord> notes = launchTurnsSeed(6);
    // Its turn in the stored order comes late.
    const QUuid last = notes.at(notes.size() - 2).id;
    // Replaces the first note that launchTurnsSeed stored as last used. With N opened at once
    // there are N + 6 notes, and this one has index N + 4, well past the first batch.
    useLast(last);

    TestDesktop &windows = startDesktop();
    ASSERT_TRUE(windows.room<LaunchSequence>().isReopeningAtLaunch());
    EXPECT_EQ(windows.openWindowIDs().constFirst(), last);
    EXPECT_EQ(windows.openWindowIDs().size(), LaunchSequence::launchWindowsOpenedAtOnce);

    scheduler.runDue();
    EXPECT_EQ(windows.openWindowIDs().size(), notes.size());
    // Moved to the front, the note must not be opened a second time when its stored place comes
    // up.
    EXPECT_EQ(windows.openWindowIDs().count(last), 1);
}

TEST_F(LaunchReopenTurnsTest, ANoteClosedBeforeItsTurnStaysClosed)
{
    const QList<NoteRecord> notes = launchTurnsSeed(2);
    TestDesktop &windows = startDesktop();
    const QUuid closed = notes.constLast().id;
    // The record changes after the launch has begun but before this note's turn, so the later turn
    // has to go by the note's state at that moment, not by the list as it was at startup.
    store->updateNote(closed, true, [](NoteRecord &note) { note.isOpen = false; });

    scheduler.runDue();
    EXPECT_EQ(windows.window(closed), nullptr);
    EXPECT_EQ(windows.openWindowIDs().size(), notes.size() - 1);
}

TEST_F(LaunchReopenTurnsTest, ANewNoteMadeDuringTheLaunchIsKeyAtOnceAndStaysKeyAndInFront)
{
    const QList<NoteRecord> notes = launchTurnsSeed(8);
    TestDesktop &windows = startDesktop();
    ASSERT_TRUE(windows.room<LaunchSequence>().isReopeningAtLaunch());

    windows.room<NewNotes>().performNewNoteCommand(true, false);
    const QUuid made = windows.lastUsedNoteID().value();
    QWidget *madeWindow = windows.windowWidget(made);
    ASSERT_NE(madeWindow, nullptr);
    EXPECT_TRUE(madeWindow->isVisible());
    EXPECT_TRUE(processEventsUntil([&] { return madeWindow->isActiveWindow(); }));
    // The command must neither wait for the launch nor end it: the remaining windows are still
    // due.
    EXPECT_TRUE(windows.room<LaunchSequence>().isReopeningAtLaunch())
        << "before the launch's own windows are all open";

    scheduler.runDue();
    EXPECT_FALSE(windows.room<LaunchSequence>().isReopeningAtLaunch());
    // The seeded notes plus the one just made.
    EXPECT_EQ(windows.openWindowIDs().size(), notes.size() + 1);
    EXPECT_EQ(VisibleWindows::frontToBack().constFirst(), madeWindow)
        << "the windows opened later do not cover it";

    // Moves past the new note's presentation delay, so that anything which runs at its end is also
    // shown to leave the keyboard with this note.
    scheduler.advanceSeconds(NewNotes::presentationDelaySeconds);
    EXPECT_TRUE(processEventsUntil([&] { return madeWindow->isActiveWindow(); }));
}

TEST_F(LaunchReopenTurnsTest, ANewNoteMadeDuringTheLaunchLeavesTheSlotOfANoteStillToOpen)
{
    QList<NoteRecord> notes = launchTurnsSeed(2);
    // The last note opens on a later turn, in the first slot new notes cascade from.
    const Rect firstSlot = NotePlacement::nextNewNoteFrame(screens, {330, 480}, {});
    notes.last().frame = firstSlot;
    // Seeds again so that the store holds the changed frame; launchTurnsSeed had already written
    // the old one.
    seedNotes(notes);
    TestDesktop &windows = startDesktop();
    ASSERT_EQ(windows.window(notes.constLast().id), nullptr);

    windows.room<NewNotes>().performNewNoteCommand(true, false);
    const QUuid made = windows.lastUsedNoteID().value();
    // The slot counts as taken although its note has no window yet, so placement cannot rely on
    // open windows alone.
    EXPECT_NE(stored(made).frame.origin, firstSlot.origin);
}
