/*
 * Drives card steps, note duplication, the app reset and the files written for image previews, and
 * checks the result in the store, in the windows and on disk. The tests on the windows fixture
 * share one order: build records, seed them, start the desktop, then act through a room. Results
 * are read back with stored() or from the store, because the local records keep the values they
 * were seeded with. The tests of PreviewImageCopies need no desktop and work inside a temporary
 * directory.
 */
#include "../store/IdleCloudSync.h"
#include "NoteHistoryDriver.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/previews/fan/FanObjectControl.h"
#include "store/StoreLinks.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/noteactions/CardNoteActions.h"
#include "windows/noteactions/NoteDuplication.h"
#include "windows/noteactions/PreviewImageCopies.h"
#include "windows/panels/ContextMenuPanel.h"

#include <QtCore/QFileInfo>

class NoteActionsTest : public WindowsFixture
{
protected:
    // The ids are fresh on each call, so a test has to take them from the returned record. The
    // progress card leaves its current value at the default and sets a target of 10 with a step of
    // 3, which the fraction test relies on.
    NoteRecord withClickerAndProgress(qint64 count, bool open)
    {
        NoteRecord record = note(QStringLiteral("cards"), {100, 200, 330, 480}, open);
        FloatingClicker clicker;
        clicker.id = QUuid::createUuid();
        clicker.count = count;
        record.floatingClickers = {clicker};
        FloatingProgress progress;
        progress.id = QUuid::createUuid();
        progress.target = 10;
        progress.step = 3;
        record.floatingProgress = {progress};
        return record;
    }
};

TEST_F(NoteActionsTest, CardStepsChangeAClosedNoteOnlyWhenTheValueMoves)
{
    // The count starts where an increase no longer moves it, so the first step below is a no-op
    // and the decrease after it gives 999,999,998.
    const NoteRecord closed = withClickerAndProgress(999'999'999, false);
    seedNotes({closed});
    TestDesktop &windows = startDesktop();
    const QUuid clickerID = closed.floatingClickers.first().id;
    const QUuid progressID = closed.floatingProgress.first().id;
    // Cleared first, so that a last viewed note left by the launch cannot answer the two checks of
    // lastViewedNoteID below.
    windows.room<LastViewedNote>().forgetLastViewed();

    windows.room<CardNoteActions>().performPreviewObjectControl(
        closed.id, clickerID, FanObjectControl::of(FanObjectControl::Kind::clickerIncrease));
    // A step that leaves the value where it was must not write: the modification time stays and
    // the note does not become the last viewed one.
    EXPECT_EQ(stored(closed.id).floatingClickers, closed.floatingClickers);
    EXPECT_EQ(stored(closed.id).modifiedAt, closed.modifiedAt);
    EXPECT_NE(windows.room<LastViewedNote>().lastViewedNoteID, std::optional(closed.id));

    windows.room<CardNoteActions>().performPreviewObjectControl(
        closed.id, clickerID, FanObjectControl::of(FanObjectControl::Kind::clickerDecrease));
    EXPECT_EQ(stored(closed.id).floatingClickers.first().count, 999'999'998);
    EXPECT_EQ(windows.room<LastViewedNote>().lastViewedNoteID, std::optional(closed.id));

    windows.room<CardNoteActions>().performPreviewObjectControl(closed.id, progressID,
                                                                FanObjectControl::setFraction(0.5));
    // Half of the target 10 is 5, but the value lands on a multiple of the step 3, and 6 is nearer
    // to 5 than 3 is.
    EXPECT_EQ(stored(closed.id).floatingProgress.first().current, 6);
    windows.room<CardNoteActions>().performPreviewObjectControl(
        closed.id, progressID,
        FanObjectControl::setFraction(std::numeric_limits<double>::infinity()));
    // An infinite fraction is ignored and not clamped to the target, which would have given 10.
    EXPECT_EQ(stored(closed.id).floatingProgress.first().current, 6);
}

TEST_F(NoteActionsTest, CardStepsOnAnOpenNoteAreOneNamedUndoStep)
{
    const NoteRecord open = withClickerAndProgress(4, true);
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    MirvoTextView *textView = windows.noteTextView(open.id);
    ASSERT_NE(textView, nullptr);

    windows.room<CardNoteActions>().performPreviewObjectControl(
        open.id, open.floatingClickers.first().id,
        FanObjectControl::repeat(FanObjectControl::Kind::clickerRepeat, true));
    EXPECT_EQ(stored(open.id).floatingClickers.first().count, 5);
    // The name is read from the history of the note's own text view, so a card step on an open
    // note is undone where typing is.
    EXPECT_EQ(noteHistory(*textView).undoActionName(), QStringLiteral("Change Count"));
}

TEST_F(NoteActionsTest, NoCardControlActsOnALockedNote)
{
    NoteRecord locked = withClickerAndProgress(4, false);
    locked.isLocked = true;
    seedNotes({locked});
    TestDesktop &windows = startDesktop();
    // The baseline comes from the store after launch and not from the seeded record, so a change
    // made by seeding or launching is not taken for one made by a card.
    const NoteRecord before = stored(locked.id);
    windows.room<CardNoteActions>().performPreviewObjectControl(
        locked.id, locked.floatingClickers.first().id,
        FanObjectControl::of(FanObjectControl::Kind::clickerIncrease));
    windows.room<CardNoteActions>().stepPreviewTally(locked.id, QUuid::createUuid(), true);
    EXPECT_EQ(stored(locked.id), before);
}

TEST_F(NoteActionsTest, DuplicateOpensACopyBesideTheNoteAndClosesItsPanel)
{
    NoteRecord source = withClickerAndProgress(7, true);
    source.text = QStringLiteral("Shopping\nmilk");
    seedNotes({source});
    TestDesktop &windows = startDesktop();
    windows.room<NoteContextPopovers>().presentContextPopoverCentered(source.id, false);
    // Asserted, because the check that the panel has closed would pass without meaning if it had
    // never opened.
    ASSERT_TRUE(windows.contextPopovers().value(source.id));

    windows.room<NoteDuplication>().duplicateNote(source.id);
    EXPECT_FALSE(windows.contextPopovers().value(source.id));
    ASSERT_EQ(store->notes().size(), 2);
    // The order in which the store lists the two notes is not assumed: the copy is the one whose
    // id is not the source's.
    const NoteRecord copy = store->notes().first().id == source.id ? store->notes().last()
                                                                    : store->notes().first();
    EXPECT_NE(copy.id, source.id);
    EXPECT_EQ(copy.text, source.text);
    // 22 points right and 22 down: y grows upward.
    EXPECT_EQ(copy.frame, Rect(122, 178, 330, 480));
    ASSERT_EQ(copy.floatingClickers.size(), 1);
    EXPECT_EQ(copy.floatingClickers.first().count, 7);
    EXPECT_NE(windows.window(copy.id), nullptr);
}

TEST_F(NoteActionsTest, DuplicateAtTheBottomRightCornerStaysInside)
{
    // The right edge is at 1110 + 330 = 1440 and the bottom at 0, so the note already touches both
    // sides of the corner.
    const NoteRecord corner = note(QStringLiteral("corner"), {1110, 0, 330, 480});
    seedNotes({corner});
    TestDesktop &windows = startDesktop();
    windows.room<NoteDuplication>().duplicateNote(corner.id);
    ASSERT_EQ(store->notes().size(), 2);
    const NoteRecord copy = store->notes().first().id == corner.id ? store->notes().last()
                                                                    : store->notes().first();
    // The usual offset would put the copy at x 1132 and y -22, past both edges. It is held 12
    // points inside them instead, which gives x 1098 and y 12.
    EXPECT_EQ(copy.frame, Rect(1440 - 12 - 330, 12, 330, 480));
}

TEST_F(NoteActionsTest, ResetEmptiesTheLocalDataAndRelaunchesThroughTheQuitPath)
{
    IdleCloudSync sync;
    cloudSync = &sync;
    QList<ShellFiles::RelaunchPath> relaunches;
    // Set before the desktop starts. The hook records the path asked for in place of relaunching,
    // which would otherwise act on the test process.
    adjustShell = [&](TestShell &shell) {
        shell.files.relaunch = [&](ShellFiles::RelaunchPath path) {
            relaunches.append(path);
        };
    };
    const NoteRecord open = note(QStringLiteral("open"), {100, 200, 330, 480});
    const NoteRecord closed = note(QStringLiteral("closed"), {500, 200, 330, 480}, false);
    seedNotes({open, closed});
    TestDesktop &windows = startDesktop();
    // A QPointer turns null when the widget is destroyed, which lets the end of the test tell a
    // deleted window from one that is merely closed.
    QPointer<QWidget> window = windows.windowWidget(open.id);
    ASSERT_TRUE(window);
    // Both flags are turned on first, so finding them off later shows that the reset did it.
    AppPreferences preferences = store->preferences();
    preferences.hasSeenOnboarding = true;
    preferences.hasChosenDefaultTheme = true;
    store->setPreferences(preferences);

    windows.manager().resetApp();
    EXPECT_EQ(sync.stops, 1);
    EXPECT_TRUE(store->notes().isEmpty());
    EXPECT_TRUE(windows.openWindowIDs().isEmpty());
    EXPECT_FALSE(store->preferences().hasShownWelcomeNote);
    EXPECT_FALSE(store->preferences().hasSeenOnboarding);
    EXPECT_FALSE(store->preferences().hasChosenDefaultTheme);
    EXPECT_FALSE(store->preferences().hasSeenSyncPrompt);
    EXPECT_TRUE(notesOnDisk().isEmpty());
    // The windows go for good, so nothing they held can refuse the quit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // deleteLater() leaves a widget alive until its DeferredDelete event is delivered, so the
    // pointer is null only because those events were sent just above.
    EXPECT_FALSE(window);

    // The relaunch is scheduled 0.15 seconds ahead. Nothing may happen at 0.149, and the last
    // 0.001 sets it off, once.
    EXPECT_TRUE(relaunches.isEmpty());
    scheduler.advanceSeconds(0.149);
    EXPECT_TRUE(relaunches.isEmpty());
    scheduler.advanceSeconds(0.001);
    EXPECT_EQ(relaunches, QList{ShellFiles::RelaunchPath::ThroughQuit});
}

TEST(PreviewImageCopiesTest, CopiesArePrivateNamedByTheImageAndRemovable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("Mirvo"));
    const PreviewImageCopies copies(root);
    const QUuid id = QUuid::createUuid();

    const std::optional<QString> jpg = copies.write(id, QStringLiteral("JPG"), "bytes");
    ASSERT_TRUE(jpg);
    // The name is the image's id in upper case without braces, and the extension is lowered, so
    // "JPG" ends up as ".jpg". That is why the second write, asked for with "jpg", returns the
    // same path.
    EXPECT_EQ(QFileInfo(*jpg).fileName(), id.toString(QUuid::WithoutBraces).toUpper() + u".jpg");
    // Neither the group nor other users may read the copy.
    EXPECT_EQ(QFileInfo(*jpg).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    // A second preview of the same image makes its copy again.
    EXPECT_EQ(copies.write(id, QStringLiteral("jpg"), "other"), jpg);
    copies.remove(*jpg);
    EXPECT_FALSE(QFileInfo::exists(*jpg));

    // An extension of "bmp" is not carried over: the copy gets "png" as its suffix, whatever the
    // bytes hold.
    EXPECT_EQ(QFileInfo(*copies.write(id, QStringLiteral("bmp"), "b")).suffix(), u"png");
    // Empty data yields no path at all, so a caller has to check the optional before using it.
    EXPECT_FALSE(copies.write(id, QStringLiteral("png"), QByteArray()));
}

TEST(PreviewImageCopiesTest, AFolderOpenToOthersOrALinkIsNotUsed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("Mirvo"));
    ASSERT_TRUE(QDir().mkpath(root));
    // The root is limited to its owner, so its permissions give no ground for a refusal and the
    // link made below is what has to cause it.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The name the copies' folder would take is now a link that leads to another directory.
    ASSERT_TRUE(QFile::link(elsewhere, QDir(root).filePath(PreviewImageCopies::folderName)));
    EXPECT_FALSE(PreviewImageCopies(root).write(QUuid::createUuid(), QStringLiteral("png"), "x"));
    // A missing return value alone would not show that nothing was written through the link first;
    // the empty target does.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}
