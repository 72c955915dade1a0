/*
 * Sends synthetic mouse and key events to a floating video and checks what each gesture does to
 * playback, selection, the stored record and undo. The tests built on the fixture post mouse
 * events to the text view's viewport, so routing picks the target, while key events go straight to
 * the video's view. A gesture that changes the record is followed by endHostingUndoStep before the
 * stored values and the undo name are read. The last test builds a view of its own whose delegate
 * is VideoDelegateSpy, so it sees what the view reports without the hosting acting on it.
 */
#include "VideoViewFixture.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/media/video/FloatingVideoViewDelegate.h"
#include "platform/input/CursorStack.h"

#include <QtGui/QKeyEvent>

namespace {

// A 360-point video at (60, 80): its body lies 8 inside its view, 360 × 202.5, the middle of
// the picture (89, 61.25) to (287, 157.25), the bands that move it left and right of that.
class VideoPointerTest : public VideoViewFixture
{
protected:
    // The video is in place and its events are processed before a test body runs, so a test can
    // take points of its view at once.
    VideoPointerTest()
    {
        video = clip(false);
        videos().reload({video});
        QApplication::processEvents();
    }
    // This check is here and not in the constructor because a fatal assertion needs a function
    // that returns void. Without an active window the hasFocus checks below could not hold.
    void SetUp() override { ASSERT_TRUE(textEditOf(*view).viewport()->isActiveWindow()); }
    // Looked up again on each call, so after a reload it gives the view that now stands for the
    // video.
    FloatingVideoView &made() const { return *viewOf(video); }
    QPointF at(double x, double y) const { return onViewport(video, {x, y}); }
    QPointF middle() const { return at(188, 109); }
    QPointF band() const { return at(40, 100); }

    FloatingVideo video;
};

// Takes what a view hands its note and keeps it; a drag out is only counted, as the real one
// runs a drag of its own.
class VideoDelegateSpy final : public QObject, public FloatingVideoViewDelegate
{
public:
    void floatingVideoViewDidClick(FloatingVideoView &, bool) override {}
    void floatingVideoViewWillBeginGesture(FloatingVideoView &) override { ++gestures; }
    // Applies the move at once, as the view expects its frame to follow: the next event is then
    // mapped against the moved view, while moves keeps each origin in order.
    void floatingVideoViewDidMove(FloatingVideoView &view, Point origin) override
    {
        moves.append(origin);
        view.setFrame({origin.x, origin.y, view.frame().width(), view.frame().height()});
    }
    void floatingVideoViewDidResize(FloatingVideoView &, Corner, double, const Rect &) override {}
    void floatingVideoViewDidEndGesture(FloatingVideoView &) override { ++endedGestures; }
    void floatingVideoViewSetCaption(FloatingVideoView &, const std::optional<QString> &) override
    {}
    void floatingVideoViewDidChangeLayout(FloatingVideoView &) override {}
    void floatingVideoViewOpen(FloatingVideoView &) override {}
    void floatingVideoViewShowInFolder(FloatingVideoView &) override {}
    void floatingVideoViewCopy(FloatingVideoView &) override {}
    void floatingVideoViewToggleOutline(FloatingVideoView &) override {}
    void floatingVideoViewSetColor(FloatingVideoView &, const FloatingObjectColorSelection &,
                                   const QString &) override
    {}
    void deleteFloatingVideo(const QUuid &) override {}
    void insertFloatingVideoFootnote(const QUuid &) override {}
    void removeFloatingVideoFootnote(const QUuid &) override {}
    void showFloatingVideoFootnote(const QUuid &) override {}
    void beginFloatingVideoDragOut(FloatingVideoView &view) override
    {
        draggedOut.append(view.videoID());
    }
    void updateFloatingVideoNaturalSize(const QUuid &, Size) override {}
    // The player belongs to the parent passed in, so the spy keeps no pointer to it.
    MediaPlayer *makeMediaPlayer(const QString &path, bool, QObject *parent) const override
    {
        return new FakeMediaPlayer(path, parent);
    }
    MediaTool *mediaTool() const override { return nullptr; }

    int gestures = 0;
    int endedGestures = 0;
    QList<Point> moves;
    QList<QUuid> draggedOut;
};

TEST_F(VideoPointerTest, TheMiddleOfThePicturePlaysAndSelectsNothing)
{
    // The same click toggles: the first one starts the player, the second pauses it, and neither
    // may select the object on the way.
    click(middle());
    EXPECT_EQ(playerOf(video)->state(), MediaPlayer::State::playing);
    EXPECT_FALSE(made().isSelected());
    click(middle());
    EXPECT_EQ(playerOf(video)->state(), MediaPlayer::State::paused);
    // The top strip is the player's too: nothing there but its mute button.
    click(at(188, 30));
    EXPECT_FALSE(made().isSelected());
    click(at(346, 32));
    EXPECT_TRUE(playerOf(video)->isMuted());
    // Playing, pausing and muting leave the note's history empty.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(VideoPointerTest, ABandOfThePictureSelectsAndMovesItAsOneStep)
{
    click(band());
    EXPECT_TRUE(made().isSelected());
    EXPECT_FALSE(undo().canUndo()) << "a click without motion stores nothing";

    // Points of the viewport, taken before the object moves.
    const QPointF start = band();
    press(start);
    dragTo(start + QPointF(30, 20));
    // The same point twice: the offset counts from the press, so the second event adds nothing and
    // x ends at 60 + 30 = 90, not 120.
    dragTo(start + QPointF(30, 20));
    release(start + QPointF(30, 20));
    endHostingUndoStep();
    EXPECT_EQ(stored().x, video.x + 30);
    EXPECT_EQ(stored().y, video.y + 20);
    EXPECT_EQ(undo().undoActionName(), "Move Video");
    undo().undo();
    EXPECT_EQ(stored().x, video.x);
}

TEST_F(VideoPointerTest, ACornerDraggedOutWidensTheBodyAndTheOppositeEdgesStay)
{
    // The record changes in the test's copy first and reaches the host by the reload, so later
    // comparisons with video use the new x.
    video.x = 200;
    videos().reload({video});
    click(band());
    const Rect start = made().frame();
    // The body starts 8 inside the view, so this is its top left corner. The point is taken once,
    // as the view's origin shifts during the resize.
    const QPointF grip = at(8, 8);
    press(grip);
    // 40 to the left and 13 down: the width grows by the full 40, and the downward part does not
    // reduce it.
    dragTo(grip + QPointF(-40, 13));
    EXPECT_EQ(made().frame().width(), start.width() + 40);
    EXPECT_EQ(made().frame().maxX(), start.maxX());
    EXPECT_EQ(made().frame().maxY(), start.maxY());
    // Never narrower than 180.
    dragTo(grip + QPointF(400, 0));
    EXPECT_EQ(made().bodyRect().width(), 180);
    EXPECT_EQ(made().frame().maxX(), start.maxX());
    // Measured from the press again and not from the narrowed body: 360 + 40 = 400, the width
    // stored below.
    dragTo(grip + QPointF(-40, 0));
    release(grip + QPointF(-40, 0));
    endHostingUndoStep();
    EXPECT_EQ(stored().widthPoints, 400);
    EXPECT_EQ(undo().undoActionName(), "Move Video");
    undo().undo();
    // The clip had no width of its own, so undo takes the stored width away instead of writing
    // 360, and the frame returns to its default size.
    EXPECT_EQ(stored().widthPoints, std::nullopt);
    EXPECT_EQ(made().frame(), start);
}

TEST_F(VideoPointerTest, TheClickThatActivatesTheNoteSelectsNothingButMoves)
{
    // Must come directly before the press. send raises eventNumber before stamping an event, so
    // with the counter at 1000 the press carries 1001, the number set here; an event in between
    // would take it instead.
    FloatingObjectsProcessState::setFirstMouseEventNumber(eventNumber + 1);
    const QPointF start = band();
    press(start);
    EXPECT_FALSE(made().isSelected());
    EXPECT_TRUE(textEditOf(*view).hasFocus()) << "the keyboard goes to the text";
    dragTo(start + QPointF(0, 25));
    release(start + QPointF(0, 25));
    endHostingUndoStep();
    EXPECT_EQ(stored().y, video.y + 25);
    EXPECT_EQ(undo().undoActionName(), "Move Video");
}

TEST_F(VideoPointerTest, OneOfSeveralSelectedObjectsLeadsThemAll)
{
    // An audio object lower down, so the two differ in kind as well as place and the undo name
    // below becomes the general one.
    FloatingVideo second = clip(true);
    second.y = 400;
    videos().reload({video, second});
    floatingSelection(*view).setFloatingMultiSelectedIDs({video.id, second.id});
    // The selection was set directly and not by clicks, so the views have to be told before the
    // press.
    refreshFloatingSelectedStates(host());
    const QPointF start = band();
    press(start);
    dragTo(start + QPointF(10, 10));
    release(start + QPointF(10, 10));
    endHostingUndoStep();
    // Both move by the same offset although only the first was grabbed: 80 becomes 90 and 400
    // becomes 410.
    EXPECT_EQ(stored(0).y, video.y + 10);
    EXPECT_EQ(stored(1).y, second.y + 10);
    EXPECT_EQ(undo().undoActionName(), "Move Items");
    // Released without motion, the press selects that object alone.
    click(band());
    EXPECT_TRUE(floatingMultiSelectedIDs(*view).isEmpty());
    EXPECT_TRUE(made().isSelected());
    EXPECT_FALSE(viewOf(second)->isSelected());
}

TEST_F(VideoPointerTest, DeleteKeysDeleteItAndEscapeGivesTheKeyboardBack)
{
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        // Each round deletes the record, so it is put back before the next key is tried.
        videos().reload({video});
        click(band());
        // The key event is sent to the view directly, so this is what shows that a real key would
        // arrive there too.
        ASSERT_TRUE(made().hasFocus());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&made(), &press);
        endHostingUndoStep();
        EXPECT_TRUE(videos().records().isEmpty());
        EXPECT_EQ(undo().undoActionName(), "Delete Video");
    }
    videos().reload({video});
    click(band());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&made(), &escape);
    EXPECT_TRUE(textEditOf(*view).hasFocus());
}

TEST_F(VideoPointerTest, BadgesRiseWhileHoveredAndStayUpThreeSecondsAfterAClick)
{
    hosting().insertFloatingVideoFootnote(video.id);
    endHostingUndoStep();
    // Kept by value, as the badge's frame changes while it rises.
    const QRectF resting = *made().footnoteBadgeFrame();
    hoverAt(band());
    EXPECT_TRUE(made().isHovering());
    EXPECT_EQ(made().cursor().shape(), Qt::OpenHandCursor);
    // The rise takes 0.18 s, in display frames.
    scheduler.advanceSeconds(0.25);
    const QRectF raised = *made().footnoteBadgeFrame();
    // The badge clears the 44-point control bar and keeps a margin of 8 above it in place of the 6
    // it has at rest: 44 + 2 = 46.
    EXPECT_EQ(raised.top(), resting.top() - 46);

    // Emptied so that the list holds only what the click on the badge adds.
    footnotes.balloons.clear();
    click(onViewport(video, raised.center()));
    EXPECT_EQ(footnotes.balloons, QList{*stored().footnoteID});
    // 100 to the left of and above the view's origin, so the pointer is outside the view and only
    // the click keeps the badge up.
    hoverAt(at(-100, -100));
    EXPECT_FALSE(made().isHovering());
    scheduler.advanceSeconds(2.9);
    EXPECT_EQ(made().footnoteBadgeFrame()->top(), raised.top());
    // The first 0.1 completes the three seconds after the click, the 0.25 covers the way down.
    scheduler.advanceSeconds(0.1 + 0.25);
    EXPECT_EQ(made().footnoteBadgeFrame()->top(), resting.top());
}

TEST_F(VideoPointerTest, LeavingTheNoteSidewaysDragsTheFileOutAndAboveOrBelowOnlyMoves)
{
    VideoDelegateSpy spy;
    // Declared after the spy, so the view is destroyed first and its delegate outlives it.
    FloatingVideoView spied(video, mediaPath(video), &spy);
    spied.setParent(textEditOf(*view).viewport());
    spied.setFrame(hosting().frameFor(video));
    spied.show();
    const QRect note = spied.window()->frameGeometry();
    // Takes global points, since the drag out depends on where the pointer is against the window.
    // The local point is worked out for each event because the spy moves the view in between.
    const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, spied.mapFromGlobal(QPointF(global)), QPointF(global),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        event.setTimestamp(++eventNumber);
        QApplication::sendEvent(&spied, &event);
    };
    // The count is shared by the whole process, so only differences from this value mean
    // something.
    const int pushedBefore = CursorStack::pushCount();

    for (const QPoint outside : {QPoint(note.right() + 30, note.center().y()),
                                 QPoint(note.left() - 30, note.center().y())}) {
        SCOPED_TRACE(outside.x());
        spy.moves.clear();
        // The moves of the round before left the view elsewhere; both sides start from the same
        // place.
        spied.setFrame(hosting().frameFor(video));
        const QPoint grip = spied.mapToGlobal(QPoint(40, 100));
        send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
        ASSERT_TRUE(spied.isDragging());
        EXPECT_EQ(CursorStack::pushCount(), pushedBefore + 1);

        // Out at the top or the bottom: it follows the pointer.
        send(QEvent::MouseMove, {grip.x(), note.top() - 40}, Qt::LeftButton);
        send(QEvent::MouseMove, {grip.x(), note.bottom() + 40}, Qt::LeftButton);
        EXPECT_EQ(spy.moves.size(), 2);
        EXPECT_TRUE(spy.draggedOut.isEmpty());
        EXPECT_TRUE(spied.isDragging());

        // Out at a side: the move ends and the file goes out instead.
        send(QEvent::MouseMove, outside, Qt::LeftButton);
        EXPECT_EQ(spy.draggedOut, QList{video.id});
        EXPECT_FALSE(spied.isDragging());
        EXPECT_EQ(CursorStack::pushCount(), pushedBefore);
        // The button is still down after the drag out, so late events of the same press must not
        // start the move again.
        send(QEvent::MouseMove, outside + QPoint(0, 10), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, outside, Qt::NoButton);
        EXPECT_EQ(spy.moves.size(), 2) << "the pointer no longer moves it";
        EXPECT_EQ(spy.endedGestures, 0) << "the drag out ended the gesture";
        spy.draggedOut.clear();
    }
    // One gesture began for each side.
    EXPECT_EQ(spy.gestures, 2);

    // Over anything but a note's text there is nothing to drag out: it only moves.
    QWidget plain;
    plain.setGeometry(note);
    // Taken off the text view's viewport: the same view now finds no note text around it.
    spied.setParent(&plain);
    spied.setFrame(hosting().frameFor(video));
    plain.show();
    spy.moves.clear();
    const QPoint grip = spied.mapToGlobal(QPoint(40, 100));
    const QRect other = plain.frameGeometry();
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    send(QEvent::MouseMove, {other.right() + 30, grip.y()}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {other.right() + 30, grip.y()}, Qt::NoButton);
    EXPECT_TRUE(spy.draggedOut.isEmpty());
    EXPECT_EQ(spy.moves.size(), 1);
    // The two drag outs above added nothing to this count, so the one here is this release.
    EXPECT_EQ(spy.endedGestures, 1);
    // plain is declared later and so destroyed first, and a widget deletes its children. Left as
    // its child, the view on the stack would be destroyed twice.
    spied.setParent(nullptr);
}

} // namespace
