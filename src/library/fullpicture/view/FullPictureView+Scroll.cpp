/*
 * Turns wheel and touchpad events into steps along the fan or into scrolling of the centred card's
 * body. scrollEventFrom translates the Qt event, and handleFanScroll picks the direction: by a
 * lock for a gesture, by the ratio of dy to dx for a plain wheel. Vertical movement goes to
 * scrollCardBody; sideways movement adds up until it is worth a step, or stretches the row when it
 * pushes past an end. The sums and the lock live in m_fanScrollGesture between events, so the
 * ending events matter: they let go of the stretch and the lock.
 */
#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/GridScrollLiveState.h"
#include "model/fan/FanCardScrollModel.h"
#include "model/values/SpringEasing.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QWheelEvent>
#include <chrono>
#include <cmath>

namespace {

// The row's return from a wall: mass 1, stiffness 360, damping 22.
const SpringEasing &fanScrollWallReturnSpring()
{
    // The arguments follow from the constants above: 2π/√360 = 0.331 s is the response, 22/(2√360)
    // = 0.58 the damping ratio.
    return SpringEasings::spring<331, 58>();
}

// A card body's stretch let go: mass 1, stiffness 340, damping 26.
const SpringEasing &fanScrollBodyReleaseSpring()
{
    // Worked out in the same way: 2π/√340 = 0.341 s and 26/(2√340) = 0.705.
    return SpringEasings::spring<341, 70>();
}

// A plain wheel turned more up and down than this scrolls the body rather than the fan.
constexpr double fanScrollPlainVerticalRatio = 1.2;
// A stretch up to this size counts as none, so no spring starts for a rounding remainder.
constexpr double fanScrollNegligibleOverscroll = 0.001;

// Read from the monotonic clock, so setting the system time cannot hold up or hurry the next step.
double fanScrollSeconds(const Clock &clock)
{
    return std::chrono::duration<double>(clock.monotonicNow().time_since_epoch()).count();
}

} // namespace

// Not a pure translation: it remembers in m_scrollMomentumRunning whether momentum is under way,
// so events must pass through in order.
FanScrollEvent FullPictureView::scrollEventFrom(const QWheelEvent &event)
{
    FanScrollEvent made;
    made.hasPreciseScrollingDeltas = !event.pixelDelta().isNull();
    if (made.hasPreciseScrollingDeltas) {
        made.dx = event.pixelDelta().x();
        made.dy = event.pixelDelta().y();
    } else {
        // Turns the angle into notches: 120 becomes 1.0. dx and dy are thus pixels for a precise
        // device and notches otherwise, told apart by hasPreciseScrollingDeltas.
        made.dx = event.angleDelta().x() / double(QWheelEvent::DefaultDeltasPerStep);
        made.dy = event.angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    }
    switch (event.phase()) {
    case Qt::NoScrollPhase:
        break;
    case Qt::ScrollBegin:
        m_scrollMomentumRunning = false;
        made.phase = FanScrollEvent::Began;
        break;
    case Qt::ScrollUpdate:
        m_scrollMomentumRunning = false;
        made.phase = FanScrollEvent::Changed;
        break;
    case Qt::ScrollMomentum:
        m_scrollMomentumRunning = true;
        made.momentumPhase = FanScrollEvent::Changed;
        break;
    case Qt::ScrollEnd:
        // Qt sends one ScrollEnd for either kind of end. After begin, update, momentum it ends the
        // momentum; after begin, update it ends the finger phase. The exchange clears the flag for
        // the next gesture.
        if (std::exchange(m_scrollMomentumRunning, false))
            made.momentumPhase = FanScrollEvent::Ended;
        else
            made.phase = FanScrollEvent::Ended;
        break;
    }
    return made;
}

// True when the event is used up. False for another window, while an attachment popover is open,
// or for a plain event without movement.
bool FullPictureView::handleFanScroll(const FanScrollEvent &event, QWidget *window)
{
    if (!window || window != m_state.hostPanel.data() || m_state.openAttachmentPopoverNoteID())
        return false;
    FanScrollGestureState &gesture = m_fanScrollGesture;
    const std::optional<FanScrollAxis> axis =
        event.isGesture()
            ? gesture.lock.decide((event.phase & FanScrollEvent::Began) != 0, event.dx, event.dy)
            : std::nullopt;

    // Comes before the directions part, so a stretched body is let go whichever way the gesture
    // ends.
    if (m_fanCardScroll->rawOverscroll() != 0 && event.endsOrCancels()) {
        m_fanCardScroll->setRawOverscroll(0);
        releaseCardBodyOverscroll();
    }

    // With dx 10, a plain dy of 13 passes 1.2 × 10 = 12 and scrolls the body, while 11 does not
    // and goes on to the fan.
    const bool vertical = axis == FanScrollAxis::Vertical ||
                          (!event.isGesture() &&
                           std::abs(event.dy) > fanScrollPlainVerticalRatio * std::abs(event.dx));
    if (vertical) {
        scrollCardBody(event, event.dy);
        endScrollGestureIfFinished(event);
        return true;
    }
    // The lock has not decided yet; the event is swallowed so that nothing moves in the wrong
    // direction.
    if (event.isGesture() && !axis) {
        endScrollGestureIfFinished(event);
        return true;
    }

    double h = event.dx;
    if (!event.isGesture()) {
        if (event.dx == 0 && event.dy == 0) {
            endScrollGestureIfFinished(event);
            return false;
        }
        // A plain wheel steps the fan by its larger component: dx 10 and dy 11 give 11.
        if (std::abs(event.dy) > std::abs(event.dx))
            h = event.dy;
    }
    if (event.phase == FanScrollEvent::Began)
        gesture.accumulatedX = 0;
    suppressFanHoverEffects();

    const int s = m_selectedIndex;
    const int last = int(m_state.filteredNotes().size()) - 1;
    // Positive h leads towards the first card, negative towards the last. With one card or none,
    // both walls apply at once and any sideways movement is a push.
    const bool pushesAgainstWall =
        (s <= 0 && s >= last && h != 0) || (s <= 0 && h > 0) || (s >= last && h < 0);
    if (pushesAgainstWall && event.isGesture()) {
        // Only fingers stretch the row; momentum running on against the wall adds nothing.
        if (event.fingersDown()) {
            gesture.wallOverscroll += h;
            holdWallBounce(FanScrollGestureState::rubberBandOffset(
                gesture.wallOverscroll, m_state.liveScroll().viewportWidth()));
        }
        gesture.accumulatedX = 0;
    } else {
        // The gesture has turned back from the wall, so the stretch springs home while the steps
        // start counting.
        if (gesture.wallOverscroll != 0 && !pushesAgainstWall)
            releaseWallOverscroll();
        gesture.accumulatedX += h;
        const double now = fanScrollSeconds(m_services.scheduler.clock());
        // A step needs both the distance and the pause since the last one, and an event gives one
        // step at most. What lies beyond the distance is kept: with a step distance of 40, a sum
        // of 50 leaves 10.
        if (std::abs(gesture.accumulatedX) >= FanScrollGestureState::stepDistance &&
            now >= gesture.nextStepEarliest) {
            const bool towardsFirst = gesture.accumulatedX > 0;
            const bool atWall = towardsFirst ? s <= 0 : s >= last;
            gesture.accumulatedX += towardsFirst ? -FanScrollGestureState::stepDistance
                                                 : FanScrollGestureState::stepDistance;
            stepSelection(towardsFirst ? -1 : 1, false);
            gesture.nextStepEarliest = now + FanScrollGestureState::stepIntervalSeconds;
            // At an end the remainder is thrown away, so it cannot pile up into further steps.
            if (atWall)
                gesture.accumulatedX = 0;
        }
    }

    if (event.endsOrCancels()) {
        gesture.accumulatedX = 0;
        if (gesture.wallOverscroll != 0)
            releaseWallOverscroll();
    }
    endScrollGestureIfFinished(event);
    return true;
}

// Needs a selection in range, an unlocked note and its full preview, or it does nothing. A preview
// of another note is replaced on the spot, without the delay of scheduleFanWarm.
void FullPictureView::scrollCardBody(const FanScrollEvent &event, double dy)
{
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    if (m_selectedIndex < 0 || m_selectedIndex >= filtered.size())
        return;
    const NotePreview &note = filtered.at(m_selectedIndex);
    if (note.isLocked)
        return;
    const QUuid noteID = note.id;
    suppressFanHoverEffects();
    const std::optional<FanFullPreview> &shown = m_state.fanFullPreview();
    if (!shown || shown->noteID != noteID)
        m_state.setFanFullPreview(
            m_state.fanFullPreviewProvider ? m_state.fanFullPreviewProvider(noteID) : std::nullopt);
    if (!m_state.fanFullPreview())
        return;

    const bool precise = event.hasPreciseScrollingDeltas;
    const double amount = precise ? dy : lineScrollPoints * dy;
    const bool userGesture = event.isGesture();
    // Only the first scroll that engages the card refreshes the fan; later ones find the flag
    // already set.
    if (!std::exchange(m_fanCardEngaged, true))
        refreshFan();
    // Steps that arrive before the body is measured are queued instead of applied.
    if (!m_fanCardScroll->hasMeasured()) {
        m_fanCardScroll->queueStep(userGesture, !precise, amount);
        return;
    }
    if (precise || AccessibilitySettings::reduceMotion()) {
        m_fanCardScroll->applyScrollStep(userGesture, amount);
        return;
    }
    // A notch is a jump of several points, so it is eased; pixel deltas already come in small
    // steps and were applied directly above.
    m_fanCardScroll->withMotion(FanMotion{lineScrollSeconds, QEasingCurve(QEasingCurve::OutCubic)},
                                [&] { m_fanCardScroll->applyScrollStep(userGesture, amount); });
}

// The plain end of the finger phase keeps the lock, because momentum may follow and must stay on
// the same axis.
void FullPictureView::endScrollGestureIfFinished(const FanScrollEvent &event)
{
    if ((event.phase & FanScrollEvent::Cancelled) ||
        (event.momentumPhase & (FanScrollEvent::Ended | FanScrollEvent::Cancelled)))
        m_fanScrollGesture.lock = {};
}

void FullPictureView::releaseWallOverscroll()
{
    m_fanScrollGesture.wallOverscroll = 0;
    const SpringEasing &spring = fanScrollWallReturnSpring();
    // The gesture's sum is already zero here; the offset on screen is kept apart, so the spring
    // starts from where the row stands.
    holdWallBounce(m_wallBounceOffset);
    m_wallBounce->startOrJump(m_wallBounceOffset, 0, spring.seconds, spring.curve);
}

void FullPictureView::releaseCardBodyOverscroll()
{
    // In this negated form a NaN returns as well.
    if (!(std::abs(m_fanCardScroll->overscroll()) > fanScrollNegligibleOverscroll))
        return;
    if (AccessibilitySettings::reduceMotion()) {
        m_fanCardScroll->setOverscroll(0);
        return;
    }
    const SpringEasing &spring = fanScrollBodyReleaseSpring();
    m_fanCardScroll->withMotion(FanMotion{spring.seconds, spring.curve},
                                [this] { m_fanCardScroll->setOverscroll(0); });
}
