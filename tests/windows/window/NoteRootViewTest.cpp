/*
 * Drives a single open note's root view through pointer events, drags, sealing and unlocking, and
 * reads back its hover, scale, stacking and window position. Setup seeds the note, puts a
 * recording owner in place of real authentication and starts the desktop; each test then acts
 * through the store, the desktop's shared state objects or simulated mouse input. Some results are
 * immediate, while others wait for the scheduler's next turn, so tests check before and after
 * runDue(). Sealing swaps the editor for the sealed view, and several tests depend on that swap
 * having happened.
 */
#include "AskedOwner.h"
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/textview/NoteCursorResolver.h"
#include "editor/textview/NoteCursorZones.h"
#include "editor/textview/TextViewCursor.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "windows/chrome/HiddenTitleCloseOverlay.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/chrome/NoteEdgeDragStrip.h"
#include "windows/chrome/NoteTitleBadgeAccessory.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/sealed/LockedNoteSealedView.h"
#include "windows/sealed/LockedTitleDragSurface.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/StackFadeContentCover.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>

namespace {

// One open note's root view, with pointer moves sent as the window system sends them.
class NoteRootViewTest : public WindowsFixture
{
protected:
    // The order matters: the note must be stored and the shell hook set before startDesktop(),
    // since the root view is looked up in the window that launch opens. The owner must be in the
    // shell by then too, so that unlock requests reach it.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        NoteRecord record = note(QStringLiteral("hover"), {100, 100, 320, 400});
        id = record.id;
        seedNotes({record});
        adjustShell = [this](TestShell &shell) {
            shell.deletion.authentication = &owner;
        };
        startDesktop();
        root = desktop->window(id)->findChild<NoteRootView *>();
        ASSERT_TRUE(root);
    }

    // Reduce motion is a static setting that outlives the fixture, so a test that turns it on
    // would otherwise change how later tests animate.
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // Sends the event straight to the root view at a fixed x of 100, without moving the real
    // cursor. The buttons argument is the held state, which is what separates a free move from a
    // drag.
    void moveTo(double y, Qt::MouseButtons buttons = Qt::NoButton)
    {
        const QPointF local(100, y);
        QMouseEvent move(QEvent::MouseMove, local, root->mapToGlobal(local), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(root, &move);
    }

    // The title band comes first, the rest of the note second. The two exclude each other in these
    // tests: the band gives (true, false), the body (false, true), and a faded window (false,
    // false).
    std::pair<bool, bool> hover() const { return {root->isTitleAreaHovered(), root->isHovered()}; }

    QUuid id;
    NoteRootView *root = nullptr;
    AskedOwner owner;
};

} // namespace

TEST_F(NoteRootViewTest, TheTopBandEndsAtFiftyTwoPoints)
{
    const struct
    {
        double y;
        bool band;
    } cases[] = {{0, true}, {30, true}, {52, true}, {52.5, false}, {300, false}};
    // The band's lower edge is inclusive: y = 52 still belongs to it, and y = 52.5 is already the
    // body.
    for (const auto &c : cases) {
        moveTo(c.y);
        EXPECT_EQ(hover(), std::make_pair(c.band, !c.band)) << "y = " << c.y;
    }
}

TEST_F(NoteRootViewTest, AHeldButtonFreezesTheHoverUntilTheNextFreeMove)
{
    // Starts in the body so that a frozen hover can be told from a fresh one: y = 20 lies in the
    // band, yet the answer must stay (false, true) until a move arrives with no button down.
    moveTo(300);
    moveTo(20, Qt::LeftButton);
    EXPECT_EQ(hover(), std::make_pair(false, true)) << "moving with the button held";
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(100, 20),
                        root->mapToGlobal(QPointF(100, 20)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(root, &release);
    EXPECT_EQ(hover(), std::make_pair(false, true)) << "the release alone";
    moveTo(20);
    EXPECT_EQ(hover(), std::make_pair(true, false));
}

TEST_F(NoteRootViewTest, TheEndOfADragReadsTheHoverFromTheWindow)
{
    moveTo(300);
    desktop->room<ObservedNoteState>().setDraggingNoteID(id);
    // The real cursor has to move here, because no mouse event follows the drag and the hover is
    // read from the window instead. It is placed in the band while the last known hover is the
    // body, so the change is visible.
    QCursor::setPos(root->mapToGlobal(QPoint(100, 20)));
    desktop->room<ObservedNoteState>().setDraggingNoteID(std::nullopt);
    EXPECT_EQ(hover(), std::make_pair(false, true)) << "on the next turn, not inside the change";
    scheduler.runDue();
    EXPECT_EQ(hover(), std::make_pair(true, false));

    // A window faded out clears both.
    desktop->window(id)->setWindowOpacity(0.01);
    root->refreshHoverFromWindow();
    EXPECT_EQ(hover(), std::make_pair(false, false));
}

TEST_F(NoteRootViewTest, APressedNoteShrinksAndALockedNoteShowsItsSealUntilUnlocked)
{
    // With reduce motion on, the press scale and the body reveal jump to their end values, so they
    // can be checked without running an animation.
    AccessibilitySettings::setReduceMotion(true);
    desktop->room<NoteChromeStates>().chromeState(id)->setPressed(true);
    EXPECT_DOUBLE_EQ(root->pressScale(), NoteRootView::pressedScale);
    desktop->room<NoteChromeStates>().chromeState(id)->setPressed(false);
    EXPECT_DOUBLE_EQ(root->pressScale(), 1.0);

    // Sealing through the store is enough to switch the view. The text view is gone, not just
    // hidden, so the body's text is not kept in an editor behind the seal.
    store->updateNote(id, [this](NoteRecord &record) { record = sealedNote(record, crypto); });
    ASSERT_TRUE(root->state()->showLocked);
    EXPECT_FALSE(root->editorSurface()->isVisibleTo(root));
    EXPECT_FALSE(root->editorSurface()->textView()) << "no editor holds the body meanwhile";
    ASSERT_TRUE(root->sealedView()->isVisibleTo(root));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root->window()));
    // The click goes to the native window, so Qt picks the widget under the point as it would for
    // a user. That proves the sealed face receives it and nothing lies in its way.
    QTest::mouseClick(root->window()->windowHandle(), Qt::LeftButton, {},
                      root->mapTo(root->window(), QPoint(160, 250)));
    ASSERT_TRUE(processEventsUntil([&] { return !owner.reasons.isEmpty(); }));
    EXPECT_EQ(owner.reasons, QStringList{QStringLiteral("Unlock note")});
    EXPECT_TRUE(root->state()->showLocked) << "asking is not unlocking";

    // Stands in for a successful unlock: the note stays sealed in the store, and only the set of
    // unlocked IDs changes. The seal leaves at once, but the body starts at reveal 0 and appears
    // on the next scheduler turn.
    desktop->room<ObservedNoteState>().setUnlockedNoteIDs({id});
    EXPECT_FALSE(root->sealedView()->isVisibleTo(root));
    EXPECT_TRUE(root->editorSurface()->isVisibleTo(root));
    EXPECT_DOUBLE_EQ(root->bodyReveal(), 0.0) << "hidden at once";
    scheduler.runDue();
    EXPECT_DOUBLE_EQ(root->bodyReveal(), 1.0) << "reduce motion: full at once, on the next turn";
}

TEST_F(NoteRootViewTest, TheTextsChromeMovesTheWindowAndItsBandCollapsesTheNote)
{
    MirvoTextView *text = root->editorSurface()->textView();
    ASSERT_TRUE(text);
    QWidget *viewport = textEditOf(*text).viewport();
    EXPECT_EQ(textEditOf(*text).mapTo(root, QPoint(0, 0)), QPoint(0, 0))
        << "no paper band above the text";

    // The offscreen platform runs no window moves: the window follows the pointer itself.
    NoteWindow *noteWindow = desktop->window(id);
    const QPoint before = noteWindow->pos();
    // Presses close to the left edge, beside the text. The pointer travels from (8, 150) to (38,
    // 170), so the window must move by (30, 20).
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(8, 150));
    QTest::mouseMove(viewport, QPoint(38, 170));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(38, 170));
    EXPECT_EQ(noteWindow->pos(), before + QPoint(30, 20));

    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(150, 10));
    // Accepts a running animation or a finished collapse, since reduce motion is not set here and
    // the timing is open.
    EXPECT_TRUE(noteWindow->collapseAnimationInFlight || noteWindow->noteIsCollapsed)
        << "a double click on the band above the text collapses the note";
}

TEST_F(NoteRootViewTest, TheCloseGlyphIsATitleControlOfTheText)
{
    MirvoTextView *text = root->editorSurface()->textView();
    ASSERT_TRUE(text);
    root->hiddenTitleClose()->show();
    const QRect glyph = root->hiddenTitleClose()->geometry();
    const NoteCursorZones zones = TextViewCursor::of(*text).cursorZones();
    // The glyph's geometry is in root coordinates and the zones are in the text's. They can be
    // compared directly only because the text starts at the root's origin.
    ASSERT_EQ(zones.titleControls.size(), 1);
    EXPECT_EQ(zones.titleControls[0], Rect::from(QRectF(glyph)));
    EXPECT_EQ(
        TextViewCursor::of(*text).cursorDecisionAt(QRectF(glyph).center(), std::nullopt).cursor,
        Qt::ArrowCursor);
}

TEST_F(NoteRootViewTest, ASealedNotesTitleBandMovesTheWindowAndADoubleClickCollapsesIt)
{
    AccessibilitySettings::setReduceMotion(true);
    // Shows the title before sealing, so that the sealed note has a title band to drag and
    // double-click.
    store->setTitleVisible(id, true);
    store->updateNote(id, [this](NoteRecord &record) { record = sealedNote(record, crypto); });
    ASSERT_TRUE(root->sealedView()->isVisibleTo(root));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root->window()));

    // The offscreen platform runs no window moves: the window follows the pointer itself.
    NoteWindow *noteWindow = desktop->window(id);
    QWindow *native = noteWindow->windowHandle();
    QWidget *strip = root->sealedView()->dragSurface();
    const QPoint before = noteWindow->pos();
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(150, 20));
    QTest::mouseMove(strip, QPoint(180, 40));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(180, 40));
    EXPECT_EQ(noteWindow->pos(), before + QPoint(30, 20));

    // Maps the point from the root view into the window, as the double click is sent to the native
    // window. Qt then delivers it to whichever widget is on top, so two handlers that each toggled
    // the collapse would cancel out and fail the check.
    const QPoint moved = root->mapTo(noteWindow, QPoint(150, 20));
    QTest::mouseDClick(native, Qt::LeftButton, {}, moved);
    EXPECT_TRUE(noteWindow->collapseAnimationInFlight || noteWindow->noteIsCollapsed)
        << "collapsed once, not collapsed and expanded again";
    // Gives an unlock request that was merely queued the chance to run before the list is checked
    // for being empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(owner.reasons.isEmpty()) << "the band never unlocks";
}

TEST_F(NoteRootViewTest, TheStackFadeCoverComesWithItsFirstUseOverTheSealAndInTheNotesColours)
{
    // The cover is created on first show, so a note that never fades carries no extra widget.
    EXPECT_FALSE(root->findChild<StackFadeContentCover *>()) << "nothing covers the note yet";
    store->updateNote(id, [this](NoteRecord &record) { record = sealedNote(record, crypto); });
    ASSERT_TRUE(root->sealedView());

    NoteContentCoverState *state = desktop->room<NoteChromeStates>().contentCoverState(id);
    state->setVisible(true);
    auto *cover = root->findChild<StackFadeContentCover *>();
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->isVisibleTo(root));
    EXPECT_EQ(cover->geometry(), root->rect());
    EXPECT_EQ(cover->colors(), root->state()->cover);
    // Among sibling widgets a later child is painted above an earlier one, so a higher index means
    // the cover lies on top.
    const QObjectList &children = root->children();
    EXPECT_GT(children.indexOf(cover), children.indexOf(root->sealedView()))
        << "the cover lies over the sealed face";
    // Looks at direct children only, because the index comparison is meaningful just between
    // siblings of the cover.
    const QList<const QWidget *> rim = {
        root->findChild<NoteEdgeDragStrip *>({}, Qt::FindDirectChildrenOnly),
        root->findChild<HiddenTitleCloseOverlay *>({}, Qt::FindDirectChildrenOnly),
        root->findChild<NoteTitleBadgeAccessory *>({}, Qt::FindDirectChildrenOnly)};
    for (const QWidget *part : rim) {
        ASSERT_TRUE(part);
        EXPECT_GT(children.indexOf(cover), children.indexOf(part))
            << "a shown cover lies over " << part->metaObject()->className();
    }

    state->setVisible(false);
    EXPECT_FALSE(cover->isVisibleTo(root));
    // Kept as a copy, so the comparison below is against the colours from before the change.
    const StackFadeContentCover::Colors before = cover->colors();
    // Chooses a colour that is sure to differ from the note's own: blue becomes green, and
    // anything else becomes blue. Without a real change the next check would prove nothing.
    store->updateNote(id, [](NoteRecord &record) {
        record.color = record.color == StickyColor::Blue ? StickyColor::Green : StickyColor::Blue;
    });
    EXPECT_NE(cover->colors(), before);
    EXPECT_EQ(cover->colors(), root->state()->cover) << "a hidden cover still follows the note";
    // Showing it again must reuse the first cover, not stack a second one over it.
    state->setVisible(true);
    EXPECT_EQ(root->findChildren<StackFadeContentCover *>().size(), 1);
}
