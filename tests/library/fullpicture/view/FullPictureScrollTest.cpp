/*
 * Feeds hand-made scroll events to a view on a manual scheduler and reads the outcome from the
 * view's gesture state, its card stage and the centred card's scroll model. Events usually skip Qt
 * and go straight into handleFanScroll() with a bare widget as the panel; two later tests cover
 * the other way in, converting QWheelEvents and sending them to the view. The scheduler's time
 * moves only when a test advances it, so the gap between two events is exact. The view has to be
 * built first, since the state that holds the host panel is created with it.
 */
#include "FullPictureViewFixture.h"
#include "library/fullpicture/GridScrollLiveState.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "model/fan/FanCardScrollModel.h"
#include "widgets/fan/cards/FanCardFace.h"

#include <QtGui/QImage>
#include <QtGui/QPolygon>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsProxyWidget>

// The fan under the wheel and the trackpad: sideways steps the centred card, up and down
// scrolls its body, a swipe locks to one axis, and pushing past either end stretches the row.

namespace {

using Phase = FanScrollEvent::Phase;

// With the defaults this is a precise delta that belongs to no swipe and no momentum. Negative dx
// moves towards later cards, and negative dy moves down through the body: -30 gives an offset of
// 30.
FanScrollEvent scrollTestEvent(double dx, double dy, int phase = Phase::NoPhase,
                               int momentumPhase = Phase::NoPhase, bool precise = true)
{
    FanScrollEvent event;
    event.dx = dx;
    event.dy = dy;
    event.phase = phase;
    event.momentumPhase = momentumPhase;
    event.hasPreciseScrollingDeltas = precise;
    return event;
}

// A classic wheel has no phases and no precise deltas, so dy counts lines here and not points: -3
// scrolls the body 30 points.
FanScrollEvent scrollTestWheel(double dx, double dy)
{
    return scrollTestEvent(dx, dy, Phase::NoPhase, Phase::NoPhase, false);
}

// An empty pixelDelta stands for a device that reports angles alone.
QWheelEvent scrollTestQtWheel(QPoint pixelDelta, QPoint angleDelta, Qt::ScrollPhase phase)
{
    return QWheelEvent(QPointF(10, 10), QPointF(10, 10), pixelDelta, angleDelta, Qt::NoButton,
                       Qt::NoModifier, phase, false);
}

} // namespace

class FullPictureScrollTest : public FullPictureViewFixture
{
protected:
    // `count` notes, the full body of any note on request, the panel hosting the view.
    FullPictureView &made(int count, int initialIndex = 0)
    {
        // Replaces the notes and the body provider, both of which make() reads. A test that needs
        // others has to fill them in and call make() itself, as the one for a locked note does.
        notes = fanTestNotes(count);
        callbacks.fanFullPreviewProvider = [this](const QUuid &id) {
            ++fullBodiesAsked;
            FanFullPreview preview;
            preview.noteID = id;
            preview.body = QStringLiteral("body");
            return std::optional(preview);
        };
        FullPictureView &view = make(initialIndex);
        // Comes after make(), which creates the state. An event is taken when the widget passed
        // along with it is this panel.
        state->hostPanel = &panel;
        return view;
    }
    bool scroll(const FanScrollEvent &event) { return view->handleFanScroll(event, &panel); }
    // The centred card's body, measured with room to scroll.
    FanCardScrollModel &measuredBody(double maxScroll)
    {
        // The view is not shown in the tests that use this, so the size a layout would measure is
        // set by hand. A limit of 0 leaves no room to scroll, and the movement then turns into
        // stretch.
        FanCardScrollModel &body = view->fanCardScroll();
        body.setHasMeasured(true);
        body.setMaxScroll(maxScroll);
        return body;
    }

    QWidget panel;
    int fullBodiesAsked = 0;
};

TEST_F(FullPictureScrollTest, OnlyThePanelsOwnEventsAreTakenAndNoneWhileAPopoverIsOpen)
{
    FullPictureView &view = made(5);
    QWidget elsewhere;
    const FanScrollEvent sideways = scrollTestWheel(-3, 0);
    EXPECT_FALSE(view.handleFanScroll(sideways, nullptr));
    EXPECT_FALSE(view.handleFanScroll(sideways, &elsewhere));
    state->setOpenAttachmentPopoverNoteID(fanTestID(1));
    EXPECT_FALSE(scroll(sideways)) << "the popover gets it";
    // Had the three refused events been added up, the accepted one below would bring the sum to
    // -12 and not to -3.
    EXPECT_EQ(view.fanScrollGesture().accumulatedX, 0);

    state->setOpenAttachmentPopoverNoteID(std::nullopt);
    EXPECT_TRUE(scroll(sideways));
    EXPECT_EQ(view.fanScrollGesture().accumulatedX, -3);
    EXPECT_FALSE(scroll(scrollTestWheel(0, 0))) << "a wheel that moved nothing passes on";
}

TEST_F(FullPictureScrollTest, PlainDeltasStepOneCardPer34PointsAndKeepTheRest)
{
    FullPictureView &view = made(5);
    // Worked through with 34 points a step: -25 is too little; -50 steps and leaves -16; -41 steps
    // and leaves -7; -32 is again too little. The remainder is carried over, so slow movement is
    // not lost.
    const double expectedLeft[] = {-25, -16, -7, -32};
    for (double left : expectedLeft) {
        EXPECT_TRUE(scroll(scrollTestEvent(-25, 0)));
        EXPECT_EQ(view.fanScrollGesture().accumulatedX, left);
        // Longer than the 50 ms that have to lie between two steps, so the interval holds no step
        // back here.
        scheduler.advanceSeconds(0.1);
    }
    EXPECT_EQ(view.selectedIndex(), 2) << "two steps towards the last card";
}

TEST_F(FullPictureScrollTest, AStretchDuringABounceTakesTheRowFromWhereItShows)
{
    FullPictureView &view = made(3);
    const FanCardStage &stage = view.cardStage();
    // A step back from the first card has nowhere to go, so it starts the bounce that the stretch
    // will interrupt.
    view.stepSelection(-1, true);
    scheduler.advanceSeconds(0.03);
    ASSERT_GT(stage.rowOffset(), 0);
    ASSERT_LT(stage.rowOffset(), FullPictureView::wallBounceDistance);
    EXPECT_EQ(view.wallBounceOffset(), stage.rowOffset());

    // The stretch holds the row; the bounce's return, due meanwhile, moves nothing.
    scroll(scrollTestEvent(10, 0, Phase::Began));
    // The expected stretch follows from the 10 points of this swipe alone; what the bounce had
    // already moved is not added to it.
    const double stretched =
        FanScrollGestureState::rubberBandOffset(10, FullPictureView::fanCanonicalWidth);
    EXPECT_DOUBLE_EQ(stage.rowOffset(), stretched);
    scheduler.advanceSeconds(0.05);
    EXPECT_DOUBLE_EQ(stage.rowOffset(), stretched);
    EXPECT_DOUBLE_EQ(view.wallBounceOffset(), stretched);

    // Let go, it springs back from the stretch.
    scroll(scrollTestEvent(0, 0, Phase::Ended));
    // One frame is short enough to find the row on its way back, neither fully stretched nor at
    // rest.
    scheduler.advanceSeconds(1.0 / 60);
    EXPECT_GT(stage.rowOffset(), 0);
    EXPECT_LT(stage.rowOffset(), stretched);
    EXPECT_EQ(view.wallBounceOffset(), stage.rowOffset());
    scheduler.advanceSeconds(1);
    EXPECT_EQ(stage.rowOffset(), 0);
}

TEST_F(FullPictureScrollTest, AFlickStepsAtMostOnceAnEventAndOnceEvery50ms)
{
    FullPictureView &view = made(6);
    FanScrollGestureState &gesture = view.fanScrollGesture();
    // -40 passes 34, so one card is stepped at once and -6 is left.
    scroll(scrollTestEvent(-40, 0, Phase::Began));
    EXPECT_EQ(gesture.lock.axis, FanScrollAxis::Horizontal);
    EXPECT_EQ(gesture.accumulatedX, -6);
    scroll(scrollTestEvent(-100, 0, Phase::NoPhase, Phase::Changed));
    EXPECT_EQ(gesture.accumulatedX, -106) << "too soon for a second step";
    scheduler.advanceSeconds(FanScrollGestureState::stepIntervalSeconds + 0.001);
    // -106 and -10 make -116, enough for three steps, yet one event takes one: -116 + 34 = -82.
    scroll(scrollTestEvent(-10, 0, Phase::NoPhase, Phase::Changed));
    EXPECT_EQ(gesture.accumulatedX, -82) << "one step for the event, the rest kept";
    scheduler.advanceSeconds(FanScrollGestureState::stepIntervalSeconds + 0.001);
    // Its last event still steps once before the rest is dropped.
    scroll(scrollTestEvent(0, 0, Phase::NoPhase, Phase::Ended));
    EXPECT_EQ(gesture.accumulatedX, 0) << "the end of the momentum drops what is left";
    EXPECT_EQ(gesture.lock.axis, std::nullopt);
    // Three steps in all: one from the first event, one after the first pause and one from the
    // closing event, which takes -82 to -48 before the end clears it.
    EXPECT_EQ(view.selectedIndex(), 3);
}

TEST_F(FullPictureScrollTest, PushingPastTheFirstCardStretchesTheRowUntilTheFingersLift)
{
    FullPictureView &view = made(3);
    // The expected offsets below are computed with this width, so they match only if the live
    // scroll state carries it before the first event.
    EXPECT_EQ(state->liveScroll().viewportWidth(), FullPictureView::fanCanonicalWidth);
    const double width = FullPictureView::fanCanonicalWidth;

    scroll(scrollTestEvent(10, 0, Phase::Began));
    EXPECT_DOUBLE_EQ(view.wallBounceOffset(), FanScrollGestureState::rubberBandOffset(10, width));
    // The curve is applied to the sum of the raw movement, 10 + 90 = 100, and not to the 90 by
    // itself. How a swipe is cut into events therefore makes no difference to the stretch.
    scroll(scrollTestEvent(90, 0, Phase::Changed));
    EXPECT_DOUBLE_EQ(view.wallBounceOffset(), FanScrollGestureState::rubberBandOffset(100, width));
    EXPECT_GT(view.wallBounceOffset(), 29) << "the row has the card area's width to stretch in";
    EXPECT_DOUBLE_EQ(view.cardStage().rowOffset(), view.wallBounceOffset());
    scroll(scrollTestEvent(5000, 0, Phase::Changed));
    EXPECT_EQ(view.wallBounceOffset(), FanScrollGestureState::rubberBandLimit);
    EXPECT_EQ(view.fanScrollGesture().accumulatedX, 0);
    EXPECT_EQ(view.selectedIndex(), 0);

    scroll(scrollTestEvent(0, 0, Phase::Ended));
    EXPECT_EQ(view.fanScrollGesture().wallOverscroll, 0);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(view.wallBounceOffset(), 0) << "sprung back";

    // The momentum that follows arrives at the wall: no stretch, no step.
    scroll(scrollTestEvent(30, 0, Phase::NoPhase, Phase::Changed));
    scroll(scrollTestEvent(60, 0, Phase::NoPhase, Phase::Changed));
    EXPECT_EQ(view.wallBounceOffset(), 0);
    EXPECT_EQ(view.fanScrollGesture().wallOverscroll, 0);
    EXPECT_EQ(view.fanScrollGesture().accumulatedX, 0);
    EXPECT_EQ(view.selectedIndex(), 0);
}

TEST_F(FullPictureScrollTest, ASwipeLockedSidewaysNeverScrollsTheBodyHoweverVerticalItTurns)
{
    FullPictureView &view = made(3, 1);
    // 10 against 1 is clearly sideways and sets the lock. It is under 34 points, so no card is
    // stepped, and index 1 has a neighbour on both sides, so no wall comes into play.
    scroll(scrollTestEvent(10, 1, Phase::Began));
    // The event is taken although it has no effect: the lock decides the axis, and this event's
    // own direction no longer counts.
    EXPECT_TRUE(scroll(scrollTestEvent(0, 40, Phase::Changed)));
    EXPECT_TRUE(scroll(scrollTestEvent(0, -60, Phase::NoPhase, Phase::Changed)));
    EXPECT_EQ(fullBodiesAsked, 0);
    EXPECT_FALSE(view.fanCardEngaged());
    EXPECT_FALSE(view.fanCardScroll().hasPendingStep());
    EXPECT_EQ(view.fanScrollGesture().lock.axis, FanScrollAxis::Horizontal);

    scroll(scrollTestEvent(0, 0, Phase::NoPhase, Phase::Ended));
    EXPECT_EQ(view.fanScrollGesture().lock.axis, std::nullopt) << "released with the momentum";
}

TEST_F(FullPictureScrollTest, ASwipeStillUndecidedMovesNothing)
{
    FullPictureView &view = made(3, 1);
    // Equal movement on both axes gives no direction, and the second event brings the sum to 8 by
    // 8 without settling it.
    EXPECT_TRUE(scroll(scrollTestEvent(4, 4, Phase::Began)));
    EXPECT_TRUE(scroll(scrollTestEvent(4, 4, Phase::Changed)));
    EXPECT_EQ(view.fanScrollGesture().lock.axis, std::nullopt);
    EXPECT_EQ(view.fanScrollGesture().accumulatedX, 0);
    EXPECT_EQ(fullBodiesAsked, 0);
}

TEST_F(FullPictureScrollTest, UpAndDownScrollsTheCentredBodyOnceItsFullBodyIsThere)
{
    FullPictureView &view = made(3, 1);
    // The first vertical event fetches the full body of note 2, the one at index 1, and engages
    // its card.
    EXPECT_TRUE(scroll(scrollTestEvent(0, 12, Phase::Began)));
    ASSERT_TRUE(state->fanFullPreview());
    EXPECT_EQ(state->fanFullPreview()->noteID, fanTestID(2));
    EXPECT_TRUE(view.fanCardEngaged());

    FanCardScrollModel &body = measuredBody(200);
    // Clears what the first event did to the offset. The measured flag and the limit are set again
    // afterwards, so the next event has its 200 points of room whatever reset() leaves behind.
    body.reset();
    body.setHasMeasured(true);
    body.setMaxScroll(200);
    scroll(scrollTestEvent(0, -30, Phase::Changed));
    EXPECT_EQ(body.offset(), 30);
    EXPECT_EQ(fullBodiesAsked, 1) << "the shown full body is kept";
}

TEST_F(FullPictureScrollTest, AClassicWheelScrollsTheBodyTenPointsALine)
{
    made(3, 1);
    EXPECT_TRUE(scroll(scrollTestWheel(0, -2)));

    FanCardScrollModel &body = measuredBody(100);
    body.reset();
    body.setHasMeasured(true);
    body.setMaxScroll(100);
    // Three lines of ten points make 30. The half line sideways in the same event does not keep
    // the body from scrolling.
    scroll(scrollTestWheel(0.5, -3));
    EXPECT_EQ(body.offset(), 30);
    // 30 + 200 would be 230, so the offset is held at the limit of 100. A wheel sends no end event
    // that could release a stretch, so none may build up.
    scroll(scrollTestWheel(0, -20));
    EXPECT_EQ(body.offset(), 100);
    EXPECT_EQ(body.overscroll(), 0) << "a wheel stops at the end";
}

TEST_F(FullPictureScrollTest, ALockedNotesCardDoesNothing)
{
    notes = fanTestNotes(2);
    notes[0].isLocked = true;
    // The provider would answer with no body, but the count shows that it is not even asked for a
    // locked note.
    callbacks.fanFullPreviewProvider = [this](const QUuid &) {
        ++fullBodiesAsked;
        return std::optional<FanFullPreview>();
    };
    FullPictureView &view = make(0);
    state->hostPanel = &panel;
    EXPECT_TRUE(scroll(scrollTestWheel(0, -3)));
    EXPECT_TRUE(scroll(scrollTestEvent(0, 20, Phase::Began)));
    EXPECT_EQ(fullBodiesAsked, 0);
    EXPECT_FALSE(view.fanCardEngaged());
    EXPECT_FALSE(view.fanCardScroll().hasPendingStep());
}

TEST_F(FullPictureScrollTest, TheBodysStretchLetsGoWhenTheSwipeEnds)
{
    FullPictureView &view = made(3, 1);
    // Begins the swipe before the limit is set. A step it may have left pending is then taken off,
    // so that the 40 points below act by themselves.
    scroll(scrollTestEvent(0, 1, Phase::Began));
    FanCardScrollModel &body = measuredBody(0);
    view.fanCardScroll().takePendingStep();
    scroll(scrollTestEvent(0, 40, Phase::Changed));
    EXPECT_GT(body.overscroll(), 0);
    EXPECT_GT(body.rawOverscroll(), 0);

    scroll(scrollTestEvent(0, 0, Phase::Ended));
    EXPECT_EQ(body.rawOverscroll(), 0);
    EXPECT_EQ(body.overscroll(), 0);
}

TEST_F(FullPictureScrollTest, QtsWheelEventsBecomeTheFansWithMomentumTold)
{
    FullPictureView &view = made(1);
    struct Case
    {
        const char *name;
        QPoint pixels;
        QPoint angle;
        Qt::ScrollPhase phase;
        FanScrollEvent expected;
    };
    // One view converts these cases in this order, and the order matters. Qt reports ScrollEnd for
    // fingers and for momentum alike, so the view has to remember whether momentum came before:
    // the end after ScrollMomentum becomes a momentum end, and the next one is a swipe's end
    // again. Without pixels the angle is used, with 120 units to the usual notch, so 240 gives 2
    // and 60 gives 0.5. Pixels, where present, are used as they are and count as precise.
    const Case cases[] = {
        {"wheel turned away", {}, {0, 240}, Qt::NoScrollPhase, scrollTestWheel(0, 2)},
        {"wheel tilted left", {}, {60, 0}, Qt::NoScrollPhase, scrollTestWheel(0.5, 0)},
        {"fingers down", {-7, 3}, {-21, 9}, Qt::ScrollBegin, scrollTestEvent(-7, 3, Phase::Began)},
        {"fingers moving", {2, 0}, {6, 0}, Qt::ScrollUpdate, scrollTestEvent(2, 0, Phase::Changed)},
        {"fingers up", {}, {}, Qt::ScrollEnd, scrollTestEvent(0, 0, Phase::Ended, 0, false)},
        {"momentum",
         {-30, 0},
         {-90, 0},
         Qt::ScrollMomentum,
         scrollTestEvent(-30, 0, Phase::NoPhase, Phase::Changed)},
        {"momentum over",
         {},
         {},
         Qt::ScrollEnd,
         scrollTestEvent(0, 0, Phase::NoPhase, Phase::Ended, false)},
        {"a later swipe's end",
         {},
         {},
         Qt::ScrollEnd,
         scrollTestEvent(0, 0, Phase::Ended, 0, false)},
    };
    for (const Case &c : cases) {
        const QWheelEvent wheel = scrollTestQtWheel(c.pixels, c.angle, c.phase);
        const FanScrollEvent converted = view.scrollEventFrom(wheel);
        EXPECT_EQ(converted.dx, c.expected.dx) << c.name;
        EXPECT_EQ(converted.dy, c.expected.dy) << c.name;
        EXPECT_EQ(converted.phase, c.expected.phase) << c.name;
        EXPECT_EQ(converted.momentumPhase, c.expected.momentumPhase) << c.name;
        EXPECT_EQ(converted.hasPreciseScrollingDeltas, c.expected.hasPreciseScrollingDeltas)
            << c.name;
    }
}

TEST_F(FullPictureScrollTest, TheWheelReachesTheFanOnlyWhileItIsUp)
{
    // There are no notes here, so nothing can step and accumulatedX shows just what arrived: -240
    // / 120 = -2.
    FullPictureView &view = appeared();
    // The event is sent to the view itself, so the view has to be the host panel as well.
    state->hostPanel = &view;
    QWheelEvent tilted = scrollTestQtWheel({}, {-240, 0}, Qt::NoScrollPhase);
    EXPECT_TRUE(QApplication::sendEvent(&view, &tilted));
    EXPECT_EQ(view.fanScrollGesture().accumulatedX, -2);

    view.disappear();
    // Disappearing clears the sum, so the 0 after the second turn shows that this turn was not
    // counted.
    EXPECT_EQ(view.fanScrollGesture().accumulatedX, 0);
    QWheelEvent again = scrollTestQtWheel({}, {-240, 0}, Qt::NoScrollPhase);
    QApplication::sendEvent(&view, &again);
    EXPECT_EQ(view.fanScrollGesture().accumulatedX, 0);
}

// The cards beside the centred one keep their long bodies inside their paper when a wheel turn
// over the centred card repaints the fan: below each paper's lowest edge, in its shadow, no
// text is drawn.
TEST_F(FullPictureScrollTest, AWheelTurnLeavesTheBodiesBesideItInsideTheirCards)
{
    QString body;
    for (int line = 0; line < 60; ++line)
        body += QStringLiteral("line %1 of a long body\n").arg(line);
    notes = fanTestNotes(3);
    for (NotePreview &note : notes) {
        note.bodyPreview = body;
        // Pale paper and black text can be told apart by brightness: qGray gives about 230 and 214
        // for the two light colours and 0 for the text, on either side of the threshold of 110
        // used below.
        note.topHex = QStringLiteral("F8F0A0");
        note.bottomHex = QStringLiteral("F0E080");
        note.textHex = QStringLiteral("000000");
    }
    callbacks.fanFullPreviewProvider = [&body](const QUuid &id) {
        FanFullPreview preview;
        preview.noteID = id;
        preview.body = body;
        return std::optional(preview);
    };
    FullPictureView &view = appeared(1);
    state->hostPanel = &panel;
    view.show();
    const auto settle = [this] {
        // Twenty turns of 0.05 s make one second of scheduler time. Qt's events are handled in
        // between, since painting waits for the event loop and may follow from what the scheduler
        // just moved.
        for (int turn = 0; turn < 20; ++turn) {
            QApplication::processEvents();
            scheduler.advanceSeconds(0.05);
        }
    };
    // Dark pixels in the strip under the lowest edge of each card beside the centre.
    const auto textUnderNeighbours = [&view] {
        const QImage shot = view.grab().toImage();
        const FanCardStage &stage = view.cardStage();
        int dark = 0;
        for (FanCardSlot *slot : stage.cards()) {
            if (slot->inputs().distance == 0)
                continue;
            FanCardFace &face = slot->face();
            // The card may be turned, so its rectangle becomes a polygon. It goes from the face to
            // the scene, then to the stage's viewport and last to the view, whose picture is being
            // read.
            const QPolygon paper = stage.mapFromScene(
                face.graphicsProxyWidget()->mapToScene(face.cardRect()));
            const QRect edge =
                paper.boundingRect().translated(stage.viewport()->mapTo(&view, QPoint()));
            // Starts 4 pixels below the edge, so the edge's own pixels do not count, and covers 24
            // rows. valid() skips what lies outside the picture.
            for (int y = edge.bottom() + 4; y < edge.bottom() + 28; ++y)
                for (int x = edge.left(); x <= edge.right(); ++x)
                    dark += shot.valid(x, y) && qGray(shot.pixel(x, y)) < 110;
        }
        return dark;
    };
    settle();
    // Without a 0 beforehand, dark pixels from another source could pass for text after the turn.
    ASSERT_EQ(textUnderNeighbours(), 0);

    ASSERT_TRUE(scroll(scrollTestWheel(0, -1)));
    settle();
    EXPECT_TRUE(view.fanCardEngaged());
    EXPECT_EQ(textUnderNeighbours(), 0);
}
