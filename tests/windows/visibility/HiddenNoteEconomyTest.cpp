/*
 * Drives two ways in which hidden notes give up memory: a budget pass that unloads editors beyond
 * a count derived from installed memory, and timed items that drop undo history, unload the editor
 * and finally park the window. startHidden brings a desktop to a quiet state with its windows
 * hidden and its own requests cancelled. A test then schedules the work it studies, advances the
 * scheduler and reads the pending tables, the unloaded set, the windows and the store. The order
 * matters, because times are counted from the moment the test schedules an item.
 */
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "voice/FakeVoiceRecorder.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/HiddenNotes.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QTextEdit>

// The live-editor budget and what hidden notes let go of over time, on real windows over a
// real store in a temporary folder, with the scheduler's clock moved by hand.
class HiddenNoteEconomyTest : public WindowsFixture
{
protected:
    // Open notes at distinct places, viewed one after another: the first is the oldest.
    QList<NoteRecord> openNotes(int count)
    {
        QList<NoteRecord> notes;
        for (int i = 0; i < count; ++i) {
            NoteRecord record = note(QStringLiteral("note %1").arg(i), {10.0 + 20 * i, 300, 330, 480});
            // Each note is viewed one unit later than the one before, so notes[0] is the first to
            // go when a pass has to choose.
            record.lastViewedAt = Date(600000000 + i);
            notes.append(record);
        }
        return notes;
    }

    // Starts the desktop as if it had the given memory and hides the seeded windows. 4 GiB gives a
    // budget of 12, so thirteen notes are one too many; 64 GiB gives 48, so the budget plays no
    // part in tests with one or two notes.
    TestDesktop &startHidden(const QList<NoteRecord> &notes, double installedGiB)
    {
        seedNotes(notes);
        // Must be set before startDesktop, which builds the shell with this memory size.
        adjustShell = [installedGiB](TestShell &shell) {
            shell.launch.installedMemoryGiB = installedGiB;
        };
        TestDesktop &windows = startDesktop();
        scheduler.advanceSeconds(1);
        for (const NoteRecord &record : notes) {
            // A note seeded as closed has no window, so the lookup may give null.
            if (NoteWindow *noteWindow = windows.window(record.id))
                noteWindow->orderOut();
        }
        // The pass that follows the hiding schedules the notes' items; the tests schedule the
        // ones they look at themselves, counting from here.
        scheduler.advanceSeconds(NoteVisibility::buriedWindowReevaluationDelaySeconds);
        for (auto *table : {&windows.room<HiddenNoteWork>().pendingHiddenUndoDrops,
                            &windows.room<HiddenNoteWork>().pendingHiddenEditorUnloads,
                            &windows.room<HiddenNoteWork>().pendingHiddenWindowParks}) {
            for (ScheduledWork &work : *table)
                work.cancel();
            // The items are cancelled first and the entries then removed, because tests check
            // these tables for being empty or for lacking a note.
            table->clear();
        }
        // Nothing starts from the launch's own requests in these tests.
        windows.room<LiveEditorBudget>().pendingLiveEditorBudgetEnforcement.cancel();
        return windows;
    }

    void typeUndoably(TestDesktop &windows, const QUuid &noteID)
    {
        textEditOf(*windows.shownTextView(noteID)).insertPlainText(QStringLiteral(" typed"));
        // The undo step has to be closed before it counts as something to undo. The assertion
        // leaves only this helper when it fails, not the calling test.
        letTheUndoStepClose();
        ASSERT_TRUE(noteHistory(*windows.shownTextView(noteID)).canUndo());
    }
};

TEST_F(HiddenNoteEconomyTest, ABudgetPassUnloadsOnlyTheEditorsOverBudgetOldestFirst)
{
    const QList<NoteRecord> notes = openNotes(13);
    TestDesktop &windows = startHidden(notes, 4);
    ASSERT_EQ(windows.room<LiveEditorBudget>().budget, 12);

    // Thirteen hidden editors against a budget of 12 leave one to unload, and notes[0] has the
    // oldest view time.
    windows.room<LiveEditorBudget>().enforceLiveEditorBudget();
    EXPECT_EQ(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs,
              QSet<QUuid>({notes.first().id}));

    // At the budget nothing more goes.
    windows.room<LiveEditorBudget>().enforceLiveEditorBudget();
    EXPECT_EQ(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.size(), 1);
}

TEST_F(HiddenNoteEconomyTest, TheLastBudgetRequestDecidesWhenThePassRuns)
{
    TestDesktop &windows = startHidden(openNotes(13), 4);
    // The second request replaces the first although it is due sooner: nothing happens at 0.19 s,
    // and the pass runs at 0.2 s. That nothing is pending afterwards shows that the 3 s request
    // did not survive beside it.
    windows.room<LiveEditorBudget>().scheduleLiveEditorBudgetEnforcement(3);
    windows.room<LiveEditorBudget>().scheduleLiveEditorBudgetEnforcement(0.2);
    scheduler.advanceSeconds(0.19);
    EXPECT_TRUE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.isEmpty());
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.size(), 1);
    EXPECT_FALSE(windows.room<LiveEditorBudget>().pendingLiveEditorBudgetEnforcement.isPending());
}

TEST_F(HiddenNoteEconomyTest, OpeningShowingAndFocusingNotesAskForOneBudgetPassAfterTheLast)
{
    QList<NoteRecord> notes = openNotes(13);
    // The last argument seeds the note as closed, so it has no window until the test opens it at
    // the end.
    const NoteRecord closed = note(QStringLiteral("closed"), {600, 300, 330, 480}, false);
    notes.append(closed);
    TestDesktop &windows = startHidden(notes, 4);
    // The newest note is inside the budget anyway, so opening or focusing it does not change which
    // note is the oldest.
    const QUuid newest = notes[12].id;

    windows.openNoteWindow(newest, false, false, false);
    EXPECT_TRUE(windows.room<LiveEditorBudget>().pendingLiveEditorBudgetEnforcement.isPending());
    scheduler.advanceSeconds(2);
    // Show Hidden Notes waits longer, and its request replaces the one before.
    windows.room<HiddenNotes>().showHiddenNotes();
    scheduler.advanceSeconds(2);
    EXPECT_TRUE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.isEmpty())
        << "the first request's time passed";
    // Two seconds have already passed since showHiddenNotes, so advancing by the delay less 2
    // lands exactly on its due time.
    scheduler.advanceSeconds(HiddenNotes::shownHiddenNotesBudgetDelaySeconds - 2);
    EXPECT_EQ(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs, QSet<QUuid>({notes[0].id}));

    windows.room<NoteKeyFocus>().noteWindowDidBecomeKey(newest);
    EXPECT_TRUE(windows.room<LiveEditorBudget>().pendingLiveEditorBudgetEnforcement.isPending());
    // Cancelled so that the next check can be met only by the opening of the closed note.
    windows.room<LiveEditorBudget>().pendingLiveEditorBudgetEnforcement.cancel();
    windows.openNoteWindow(closed.id, false, false, false);
    EXPECT_TRUE(windows.room<LiveEditorBudget>().pendingLiveEditorBudgetEnforcement.isPending());
}

TEST_F(HiddenNoteEconomyTest, NotesWithAReminderPanelOrARecordingKeepTheirEditorsAndWindows)
{
    const QList<NoteRecord> notes = openNotes(16);
    TestDesktop &windows = startHidden(notes, 4);
    // The fake has to be in place before startVoiceRecording, so that no real microphone is used.
    windows.room<VoiceMemos>().setVoiceRecorder(
        std::make_unique<FakeVoiceRecorder>(dataFolder() + u"/staging"));
    const QUuid withPanel = notes[0].id;
    const QUuid recording = notes[1].id;
    windows.room<NoteReminders>().showSlashReminderPicker(withPanel, {});
    ASSERT_TRUE(windows.room<ReminderPanels>().reminderPanels.value(withPanel));
    windows.room<VoiceMemos>().startVoiceRecording(recording);
    ASSERT_EQ(windows.room<VoiceMemos>().activeRecordingNoteID(), recording);

    // The two oldest are held beside the twelve most recently viewed; of the other two over
    // the budget, both go.
    windows.room<LiveEditorBudget>().enforceLiveEditorBudget();
    // Sixteen editors are four over the budget of 12. Notes 4 to 15 are the recent twelve, 0 and 1
    // are held, and so 2 and 3 go. Fourteen editors stay live: a held note does not push out a
    // newer one in its place.
    EXPECT_EQ(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs,
              QSet<QUuid>({notes[2].id, notes[3].id}));
    // The hold covers both steps, since parking would take away the window that the panel or the
    // recording belongs to.
    for (const QUuid &held : {withPanel, recording}) {
        EXPECT_FALSE(
            windows.room<LiveEditorBudget>().canUnloadEditor(held, *windows.window(held), false));
        EXPECT_FALSE(
            windows.room<HiddenNoteWork>().canParkHiddenWindow(held, *windows.window(held)));
    }

    // Once the panel has closed the note is no longer held.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes straight to the note's window, so the test needs no keyboard focus to close the
    // panel.
    QCoreApplication::sendEvent(windows.window(withPanel), &escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows.room<ReminderPanels>().reminderPanels.contains(withPanel));
    EXPECT_TRUE(
        windows.room<HiddenNoteWork>().canParkHiddenWindow(withPanel, *windows.window(withPanel)));
}

TEST_F(HiddenNoteEconomyTest, ANoteShownAndHiddenAgainIsNotUnloadedOrParkedOnTheOldTimes)
{
    const QList<NoteRecord> notes = openNotes(1);
    TestDesktop &windows = startHidden(notes, 64);
    const QUuid noteID = notes[0].id;
    NoteWindow &noteWindow = *windows.window(noteID);
    // Both items start counting here, and showing the note after 30 s has to remove both entries.
    windows.room<HiddenNoteWork>().scheduleHiddenEditorUnload(noteWindow);
    windows.room<HiddenNoteWork>().scheduleHiddenWindowPark(noteWindow);
    scheduler.advanceSeconds(30);

    windows.openNoteWindow(noteID, false, false, false);
    EXPECT_FALSE(windows.room<HiddenNoteWork>().pendingHiddenEditorUnloads.contains(noteID));
    EXPECT_FALSE(windows.room<HiddenNoteWork>().pendingHiddenWindowParks.contains(noteID));
    ASSERT_TRUE(waitUntilExposed(noteWindow));
    noteWindow.orderOut();

    // 30 s have passed, so adding the unload time less 29 lands one second after the old item was
    // due. The next step lands one second after the old park time in the same way.
    scheduler.advanceSeconds(HiddenNoteWork::hiddenEditorUnloadSeconds - 29);
    EXPECT_FALSE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.contains(noteID));
    scheduler.advanceSeconds(HiddenNoteWork::hiddenWindowParkSeconds -
                             HiddenNoteWork::hiddenEditorUnloadSeconds);
    // Compares the pointer, so a window that had been parked and built again would not pass. The
    // editor is not checked here, because an unload counted from the second hiding may have run by
    // now.
    EXPECT_EQ(windows.window(noteID), &noteWindow);
}

TEST_F(HiddenNoteEconomyTest, AHiddenNoteLosesItsUndoHistoryAfterAMinuteUnlessShownByThen)
{
    const QList<NoteRecord> notes = openNotes(2);
    TestDesktop &windows = startHidden(notes, 64);
    const QUuid hidden = notes[0].id;
    const QUuid shownAgain = notes[1].id;
    typeUndoably(windows, hidden);
    typeUndoably(windows, shownAgain);
    windows.room<HiddenNoteWork>().scheduleHiddenUndoDrop(*windows.window(hidden));
    windows.room<HiddenNoteWork>().scheduleHiddenUndoDrop(*windows.window(shownAgain));
    // Shown again before the item fires, without the pass that follows cancelling it.
    windows.window(shownAgain)->orderFrontRegardless();
    ASSERT_TRUE(waitUntilExposed(*windows.window(shownAgain)));
    // Without the pass, the item stays scheduled and has to notice by itself, when it fires, that
    // the window is visible again.
    windows.room<NoteVisibility>().pendingBuriedWindowReevaluation.cancel();

    scheduler.advanceSeconds(HiddenNoteWork::hiddenUndoDropSeconds);
    EXPECT_FALSE(noteHistory(*windows.shownTextView(hidden)).canUndo());
    EXPECT_TRUE(noteHistory(*windows.shownTextView(shownAgain)).canUndo());
    // The entry of the note shown again is gone too: an item leaves the table when it fires, even
    // if it drops nothing.
    EXPECT_TRUE(windows.room<HiddenNoteWork>().pendingHiddenUndoDrops.isEmpty());
    // The typed text must have reached the store before the history was dropped.
    EXPECT_EQ(stored(hidden).text, QStringLiteral("note 0 typed"));
}

TEST_F(HiddenNoteEconomyTest, AFailedSaveKeepsTheUndoHistoryAndTheFilesItMayBringBack)
{
    const QList<NoteRecord> notes = openNotes(1);
    TestDesktop &windows = startHidden(notes, 64);
    const QUuid noteID = notes[0].id;
    typeUndoably(windows, noteID);
    const QUuid attachmentID = QUuid::createUuid();
    // Puts an attachment on the purge queue, as if the note had let go of it. An undo could still
    // need its file, so the queue and the history must be kept or dropped together.
    store->attachmentPurgeQueue().schedule(attachmentID, QStringLiteral("png"), noteID);
    // From here on saving fails, and an edit that is not saved must not lose its history.
    writer.failWrites = true;

    windows.room<HiddenNoteWork>().scheduleHiddenUndoDrop(*windows.window(noteID));
    scheduler.advanceSeconds(HiddenNoteWork::hiddenUndoDropSeconds);
    EXPECT_TRUE(noteHistory(*windows.shownTextView(noteID)).canUndo());
    EXPECT_TRUE(store->attachmentPurgeQueue().pending.contains(attachmentID));
}

TEST_F(HiddenNoteEconomyTest, AHiddenEditorGoesAfterAMinuteAndTheWindowAfterTenKeepingTheNote)
{
    const QList<NoteRecord> notes = openNotes(1);
    TestDesktop &windows = startHidden(notes, 64);
    const QUuid noteID = notes[0].id;
    // The helper only ordered the window out. This set records that the user hid the note, the
    // state from which showHiddenNotes starts below.
    windows.userHiddenNotes().insert(noteID);
    NoteWindow &noteWindow = *windows.window(noteID);
    windows.room<HiddenNoteWork>().scheduleHiddenEditorUnload(noteWindow);
    windows.room<HiddenNoteWork>().scheduleHiddenWindowPark(noteWindow);

    scheduler.advanceSeconds(HiddenNoteWork::hiddenEditorUnloadSeconds);
    EXPECT_TRUE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.contains(noteID));
    EXPECT_NE(windows.window(noteID), nullptr);

    // Both items count from the same moment, so the difference between the two times reaches the
    // park time exactly.
    scheduler.advanceSeconds(HiddenNoteWork::hiddenWindowParkSeconds -
                             HiddenNoteWork::hiddenEditorUnloadSeconds);
    EXPECT_EQ(windows.window(noteID), nullptr);
    // Parking also removes the note from the unloaded set, as there is no longer a window waiting
    // for an editor.
    EXPECT_FALSE(windows.room<LiveEditorBudget>().editorUnloadedNoteIDs.contains(noteID));
    ASSERT_TRUE(store->noteByID(noteID).has_value());
    // Parking is not closing: the record has to stay open, or the note would be lost from the
    // desktop.
    EXPECT_TRUE(stored(noteID).isOpen);

    // Show Hidden Notes brings the parked note back in a new window.
    windows.room<HiddenNotes>().showHiddenNotes();
    ASSERT_NE(windows.window(noteID), nullptr);
    EXPECT_EQ(textEditOf(*windows.liveTextView(noteID)).toPlainText(), QStringLiteral("note 0"));
}

TEST_F(HiddenNoteEconomyTest, AShownWindowIsNeverParkedAndItsItemsAreNotScheduled)
{
    const QList<NoteRecord> notes = openNotes(1);
    TestDesktop &windows = startHidden(notes, 64);
    NoteWindow &noteWindow = *windows.window(notes[0].id);
    noteWindow.orderFrontRegardless();
    ASSERT_TRUE(waitUntilExposed(noteWindow));
    // The refusal comes at scheduling time: no entry is made for a visible window, so there is
    // nothing to cancel later.
    windows.room<HiddenNoteWork>().scheduleHiddenUndoDrop(noteWindow);
    windows.room<HiddenNoteWork>().scheduleHiddenWindowPark(noteWindow);
    EXPECT_TRUE(windows.room<HiddenNoteWork>().pendingHiddenUndoDrops.isEmpty());
    EXPECT_TRUE(windows.room<HiddenNoteWork>().pendingHiddenWindowParks.isEmpty());
    EXPECT_FALSE(windows.room<HiddenNoteWork>().canParkHiddenWindow(notes[0].id, noteWindow));
}
