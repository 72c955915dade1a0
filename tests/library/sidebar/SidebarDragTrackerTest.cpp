/*
 * Drives folder drags with mouse events sent to the sidebar's rows and checks what each leaves
 * behind in the shared state, the stored folder order and the cursor stack. A press followed by a
 * long enough move lifts the folder and pushes one cursor; later moves set either a drop index or
 * a merge target, and the release writes the order or asks for a merge. However a drag ends, the
 * push count must come back to pushesBefore. Tests call makeFolders() before build(). The ghost's
 * fade runs on the host's manual scheduler, so it moves on only when a test advances the time.
 */
#include "SidebarDragFixture.h"
#include "library/sidebar/drag/SidebarDragGhost.h"

#include <QtWidgets/QGraphicsDropShadowEffect>

namespace {

// Finds the ghost among the sidebar widget's descendants. findChild() gives null when there is
// none, so a caller that can't count on a ghost has to check before using it.
SidebarDragGhost *sidebarDragTestGhost(SidebarTestHost &host)
{
    return host.sidebarWidget().findChild<SidebarDragGhost *>();
}

} // namespace

using SidebarDragTrackerTest = SidebarDragFixture;

// A move of 7 points still counts as a click; the next test lifts a folder with 8, so the two
// together fix where a drag begins.
TEST_F(SidebarDragTrackerTest, ShortPressIsTheRowsClick)
{
    makeFolders(3);
    build();
    const QList<QUuid> before = storedOrder();
    press(rowCentre(0));
    moveTo(rowCentre(0) + QPoint(0, 7));
    release(rowCentre(0) + QPoint(0, 7));
    EXPECT_EQ(rows.value(folderIDs[0])->clicks, 1);
    EXPECT_FALSE(state.draggingFolderID);
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
    EXPECT_EQ(storedOrder(), before);
}

TEST_F(SidebarDragTrackerTest, PinnedFolderDroppedAmongUnpinnedEndsItsGroup)
{
    // [P1*, P2*, U1, U2] in 30-point rows: P1 released in the top of U2's row → P2, P1, U1, U2.
    makeFolders(4, 2);
    build();
    const QList<QUuid> ids = folderIDs;
    press(rowCentre(0));
    moveTo(rowCentre(0) + QPoint(0, 8));
    EXPECT_EQ(state.draggingFolderID, ids[0]);
    EXPECT_TRUE(state.sidebarDragActive);
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore + 1);
    SidebarDragGhost *ghost = sidebarDragTestGhost(host);
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->isVisible());
    EXPECT_TRUE(ghost->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_TRUE(state.folderGhost);
    EXPECT_EQ(state.folderGhost->origin, Point(0, 0));
    EXPECT_EQ(state.folderGhost->name, "F0");

    moveTo(QPoint(120, 95));
    // y 95 is in U2's row (90 to 120) above its midpoint of 105, which alone would give index 3. A
    // pinned folder may not leave the pinned group, so the index is held at 2.
    EXPECT_EQ(state.folderDropIndex, 2);
    // The press was at y 15, so the ghost has moved 95 - 15 = 80 points.
    EXPECT_EQ(state.folderGhostOffset.offset(), Size(0, 80));
    release(QPoint(120, 95));

    // The index counts the list with P1 still in it: 2 means in front of U1, which puts P1 right
    // after P2.
    EXPECT_EQ(storedOrder(), (QList<QUuid>{ids[1], ids[0], ids[2], ids[3]}));
    EXPECT_EQ(rows.value(ids[0])->clicks, 0);
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
    EXPECT_FALSE(state.draggingFolderID);
    EXPECT_FALSE(state.folderDropIndex);
    EXPECT_FALSE(state.sidebarDragActive);
    // Work still queued after the release must not pop the cursor a second time.
    host.manualScheduler().runDue();
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
}

TEST_F(SidebarDragTrackerTest, DroppingInFrontOfOrBehindItselfWritesNothing)
{
    makeFolders(3);
    build();
    // The whole folder list is compared, not just the order of the ids, so a needless rewrite of
    // another folder field would show as well.
    const AppPreferences before = host.store().preferences();
    drag(rowCentre(1), QPoint(120, 40)); // in front of itself
    drag(rowCentre(1), QPoint(120, 75)); // in front of the next one: behind itself
    EXPECT_EQ(host.store().preferences().folders, before.folders);
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);

    // y 400 is past every midpoint, which gives index 3 and moves the first folder to the end.
    drag(rowCentre(0), QPoint(120, 400)); // far below: the end
    EXPECT_EQ(storedOrder(), (QList<QUuid>{folderIDs[1], folderIDs[2], folderIDs[0]}));
}

TEST_F(SidebarDragTrackerTest, DroppingOnTheMiddleOfAnotherFolderAsksToCombine)
{
    makeFolders(3);
    build();
    const QList<QUuid> before = storedOrder();
    press(rowCentre(0));
    moveTo(rowCentre(2));
    // The row spans 60 to 90 and its middle forty percent 69 to 81, so its centre at 75 asks for a
    // merge.
    EXPECT_EQ(state.folderMergeTargetID, folderIDs[2]);
    EXPECT_EQ(state.dropTarget, LibrarySection::folder(folderIDs[2]));
    // A merge target and a drop index exclude each other; with both set, the release would have
    // two meanings.
    EXPECT_FALSE(state.folderDropIndex);
    release(rowCentre(2));
    ASSERT_TRUE(state.pendingFolderMerge);
    EXPECT_EQ(state.pendingFolderMerge->source.id, folderIDs[0]);
    EXPECT_EQ(state.pendingFolderMerge->destination.id, folderIDs[2]);
    // The release only records the request. The folders stay as they are until it is answered.
    EXPECT_EQ(storedOrder(), before);
    EXPECT_FALSE(state.dropTarget);
    EXPECT_FALSE(state.folderMergeTargetID);
}

TEST_F(SidebarDragTrackerTest, EveryWayOutPopsTheCursorOnce)
{
    makeFolders(3);
    build();
    const QList<QUuid> before = storedOrder();
    // An ASSERT that fails in here leaves only the lambda, so the test goes on to the way out and
    // may report further failures that follow from the first.
    auto startDrag = [&] {
        press(rowCentre(0));
        moveTo(QPoint(120, 70));
        ASSERT_TRUE(state.draggingFolderID);
        ASSERT_EQ(CursorStack::pushCount(), pushesBefore + 1);
    };
    // 0.3 seconds outlasts the fade, so a ghost that is still visible was never told to go. A
    // mouse grab left behind would keep taking the mouse events meant for other widgets.
    auto expectIdle = [&](const char *way) {
        host.manualScheduler().advanceSeconds(0.3); // the clean-up turn and the ghost's fade
        EXPECT_EQ(CursorStack::pushCount(), pushesBefore) << way;
        EXPECT_FALSE(state.draggingFolderID) << way;
        EXPECT_FALSE(state.folderGhost) << way;
        EXPECT_FALSE(state.folderDropIndex) << way;
        EXPECT_FALSE(state.folderAutoScrollTimer.isPending()) << way;
        EXPECT_FALSE(sidebarDragTestGhost(host)->isVisible()) << way;
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << way;
    };

    startDrag();
    QTest::keyClick(&host.sidebarWidget(), Qt::Key_Escape);
    expectIdle("escape");
    release(QPoint(120, 70)); // the release after a cancel drops nothing
    EXPECT_EQ(storedOrder(), before);
    EXPECT_EQ(rows.value(folderIDs[0])->clicks, 0);

    startDrag();
    tracker->cleanUp();
    expectIdle("clean-up");
    // A second clean-up finds no drag to end and must leave the cursor stack alone.
    tracker->cleanUp();
    host.manualScheduler().runDue();
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);

    startDrag();
    host.sidebarWidget().hide();
    expectIdle("hide");
    host.sidebarWidget().show();
    // The next drag needs the sidebar on screen again, so the test waits for the window before it
    // goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.sidebarWidget()));
    release(QPoint(120, 70));

    startDrag();
    host.listScrollArea().viewport()->releaseMouse(); // the grab went elsewhere
    // One more move is sent before the check, so the drag may end as late as the first mouse event
    // after the grab is lost.
    moveTo(QPoint(120, 75));
    expectIdle("lost grab");
    release(QPoint(120, 75));

    startDrag();
    // This way out comes last because it deletes the folder that startDrag() expects to lift.
    host.store().deleteFolder(folderIDs[0]);
    expectIdle("folder gone");
    release(QPoint(120, 70));
    EXPECT_EQ(storedOrder(), (QList<QUuid>{folderIDs[1], folderIDs[2]}));

    host.manualScheduler().runDue();
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
}

TEST_F(SidebarDragTrackerTest, TrackerGoneMidDragGivesTheCursorBack)
{
    makeFolders(2);
    build();
    press(rowCentre(0));
    moveTo(QPoint(120, 50));
    ASSERT_EQ(CursorStack::pushCount(), pushesBefore + 1);
    tracker.reset();
    // Checked without running the scheduler: the cursor and the grab have to be given back while
    // the tracker is being destroyed, not in a later turn.
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(SidebarDragTrackerTest, NothingDragsWhileANameIsEdited)
{
    makeFolders(3);
    build();
    state.renamingFolder = host.store().folderByID(folderIDs[0]);
    const QList<QUuid> before = storedOrder();
    // The pointer travels 65 points, far more than a drag needs, so only the name being edited
    // holds it back.
    drag(rowCentre(0), QPoint(120, 80));
    EXPECT_FALSE(state.draggingFolderID);
    EXPECT_FALSE(state.folderGhost);
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
    EXPECT_EQ(storedOrder(), before);
}

TEST_F(SidebarDragTrackerTest, PressOffTheRowsDragsNothing)
{
    makeFolders(2);
    build();
    // Two rows end at y 60. The move ends inside the first row, yet it is the place of the press
    // that decides.
    drag(QPoint(120, 200), QPoint(120, 10)); // below the rows
    EXPECT_FALSE(state.draggingFolderID);
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
}

TEST_F(SidebarDragTrackerTest, DragWithoutASidebarFrameRunsWithoutAGhost)
{
    makeFolders(3);
    build();
    host.onReportFrames = {};
    host.cardDrag().setSidebarFrame(Rect());
    drag(rowCentre(0), QPoint(120, 400));
    EXPECT_EQ(storedOrder(), (QList<QUuid>{folderIDs[1], folderIDs[2], folderIDs[0]}));
    // The ghost widget exists even here, it is just not shown. After an ordinary drop it would
    // still be visible at this moment, as the fade needs time.
    EXPECT_FALSE(sidebarDragTestGhost(host)->isVisible());
}

TEST_F(SidebarDragTrackerTest, GhostFadesOutAfterAFolderDropUnlessMotionIsReduced)
{
    makeFolders(3);
    build();
    drag(rowCentre(0), QPoint(120, 400));
    SidebarDragGhost *ghost = sidebarDragTestGhost(host);
    EXPECT_TRUE(ghost->isVisible());
    // At 0.09 seconds the fade is under way, and by 0.29 it is over.
    host.manualScheduler().advanceSeconds(0.09);
    EXPECT_TRUE(ghost->isVisible());
    EXPECT_LT(ghost->opacity(), 1);
    host.manualScheduler().advanceSeconds(0.2);
    EXPECT_FALSE(ghost->isVisible());

    host.motionReduced = true;
    drag(rowCentre(0), QPoint(120, 400));
    // No time is advanced after this drop, so with reduced motion the ghost has to vanish at once.
    EXPECT_FALSE(ghost->isVisible());
}

TEST_F(SidebarDragTrackerTest, GhostSitsOverTheRowAndFollowsThePointerVertically)
{
    makeFolders(3);
    build();
    press(rowCentre(1));
    moveTo(QPoint(180, 85));
    SidebarDragGhost *ghost = sidebarDragTestGhost(host);
    ASSERT_TRUE(state.folderGhost);
    EXPECT_EQ(state.folderGhost->origin, Point(0, 30));
    EXPECT_EQ(state.folderGhost->size, Size(280, 30));
    EXPECT_EQ(state.folderGhostOffset.offset(), Size(0, 40));
    const QRect placed = ghost->geometry();
    // The pointer goes 150 points left and 10 down; only the 10 reach the ghost.
    moveTo(QPoint(30, 95));
    EXPECT_EQ(ghost->geometry(), placed.translated(0, 10));

    // The card is drawn over the row's place inside the ghost's shadow margin, light or dark.
    const QPoint inside = ghost->mapFrom(&host.sidebarWidget(), QPoint(4, 30 + 40 + 10 + 15));
    // The probe is at y 95: the row's top at 30, moved by 40 and then 10, plus half a row of 15.
    EXPECT_EQ(ghost->grab().toImage().pixelColor(inside), QColor(252, 252, 252));
    host.dark = true;
    // grab() paints the ghost anew, so the card's colour follows the mode at the time of painting.
    EXPECT_EQ(ghost->grab().toImage().pixelColor(inside), QColor(56, 56, 56));
    release(QPoint(30, 95));
}

TEST_F(SidebarDragTrackerTest, SwitchingToDarkMidDragDeepensTheGhostsShadow)
{
    makeFolders(2);
    build();
    press(rowCentre(0));
    moveTo(QPoint(120, 50));
    auto *shadow =
        qobject_cast<QGraphicsDropShadowEffect *>(sidebarDragTestGhost(host)->graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_NEAR(shadow->color().alphaF(), 0.22, 0.01);
    host.dark = true;
    // The shadow's colour is held in the effect object and has to be set again when the mode
    // changes. Flipping the stored preference along with host.dark gives the store a change to
    // pass on in the middle of the drag.
    AppPreferences preferences = host.store().preferences();
    preferences.isDarkMode = !preferences.isDarkMode;
    host.store().setPreferences(preferences);
    EXPECT_NEAR(shadow->color().alphaF(), 0.45, 0.01);
    release(QPoint(120, 50));
}
