/*
 * Keeps the rail window at its resting frame and runs the fades, flights and height changes that
 * lead there. place() stores the resting frame and then picks the way to reach it: at once, by a
 * pile reflow, or by fading out, changing sides and fading in. Three motions drive the alpha, the
 * frame and the content fade, and starting one again drops its earlier completion. Delayed work
 * and most completions also carry a generation number and do nothing once that counter has moved
 * on, so cancelling means raising the counter as well as clearing the state.
 */
#include "widgets/stackrail/StackActionRailPanel.h"

#include "model/chrome/ChromeFrameTolerance.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "widgets/opacity/FadedWindow.h"
#include "widgets/stackrail/RailMotion.h"
#include "widgets/stackrail/StackActionRailOwner.h"
#include "widgets/stackrail/StackActionRailView.h"

#include <QtCore/QPointer>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// From this alpha on the rail counts as shown, and neither a recovery nor a pile reflow starts a
// fade.
constexpr double fullyShownAlpha = 0.99;

Rect lerp(const Rect &from, const Rect &to, double t)
{
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
            mix(from.height(), to.height())};
}

// The same x, top edge and width at another height (y up: the bottom edge moves).
Rect withHeightKeepingTop(const Rect &frame, double height)
{
    // With the bottom at 100 and a height of 200 the top is at 300; a new height of 160 puts the
    // bottom at 140.
    return {frame.x(), frame.maxY() - height, frame.width(), height};
}

QEasingCurve returnCurve()
{
    return cubicBezierCurve(0.22, 1, 0.36, 1);
}

} // namespace

StackActionRailPanel::StackActionRailPanel()
    : StackActionRailPanel(StackActionRailOwner::none(), nullptr, Scheduler::main())
{}

StackActionRailPanel::StackActionRailPanel(StackActionRailOwner &owner, QObject *stack,
                                           Scheduler &scheduler)
    : m_view(new StackActionRailView(owner, stack, this)), m_scheduler(scheduler),
      m_alphaMotion(new RailMotion(this)), m_frameMotion(new RailMotion(this)),
      m_contentFadeMotion(new RailMotion(this))
{
    setObjectName(QStringLiteral("stack-action-rail-panel"));
    setWindowTitle(QStringLiteral("Mirvo stack rail"));
    resize(int(StackActionRailView::railWidth),
           int(StackActionRailView::railHeight(m_view->presentedChipCount())));
    m_view->setGeometry(rect());
    giveChipsSide(m_displayedOnLeft);
    // The owner takes the stack by reference, so a null stack must skip the question. Unanimated,
    // the height changes within this call.
    requestRecallSlot(stack && owner.hasPeekedOutMembers(*stack), false);
}

StackActionRailPanel::~StackActionRailPanel() = default;

Rect StackActionRailPanel::frame() const
{
    return ScreenSpace::fromQt(QRectF(geometry()));
}

// Where the content is drawn: during a reveal or a hide its offset differs from the window's own
// place.
Rect StackActionRailPanel::visualFrame() const
{
    const Point offset = m_view->contentOffset();
    return frame().offsetBy(offset.x, offset.y);
}

bool StackActionRailPanel::isOrderedIn() const
{
    // A rail marked as faded out still counts as ordered in although its window may not be
    // visible; placements and drag returns rely on this.
    return isVisible() || m_fadedOut;
}

void StackActionRailPanel::orderFront()
{
    m_fadedOut = false;
    // At an opacity this low the rail is only marked as ordered in, without show().
    if (m_alpha * m_contentOpacity <= fadedOutAlpha)
        m_fadedOut = true;
    else if (!isVisible())
        show();
    raise();
}

void StackActionRailPanel::orderOut()
{
    // The mark goes as well, or isOrderedIn() would still answer true for the hidden rail.
    m_fadedOut = false;
    hide();
}

void StackActionRailPanel::setAlpha(double alpha)
{
    // Halting also drops the completion of a running fade, so whoever waited for it is not called.
    m_alphaMotion->halt();
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    applyWindowOpacity();
}

void StackActionRailPanel::applyWindowOpacity()
{
    // The rail's own alpha and the drag fade multiply: 0.5 and 0.4 give 0.2. Neither has to know
    // of the other.
    FadedWindow::setOpacity(*this, m_alpha * m_contentOpacity, m_fadedOut);
}

void StackActionRailPanel::fadeAlpha(double to, double seconds, const QEasingCurve &curve,
                                     std::function<void()> done)
{
    // Starts from the alpha reached so far, so turning a fade around makes no jump: from 0.4 to 1,
    // eased progress 0.5 gives 0.7.
    const double from = m_alpha;
    m_alphaMotion->run(
        0, seconds, curve,
        [this, from, to](double t) {
            m_alpha = from + (to - from) * t;
            applyWindowOpacity();
        },
        std::move(done));
}

void StackActionRailPanel::setFrameNow(const Rect &frame)
{
    // The frame is rounded to whole units here, so frame() may differ slightly from what was
    // asked; snapTo() therefore compares with a tolerance.
    setGeometry(ScreenSpace::toQt(frame).toRect());
}

void StackActionRailPanel::snapTo(const Rect &target)
{
    if (rectsDifferBeyondTolerance(frame(), target))
        setFrameNow(target);
}

void StackActionRailPanel::resizeEvent(QResizeEvent *event)
{
    StackChromePanel::resizeEvent(event);
    m_view->setGeometry(rect());
    updateShape();
}

void StackActionRailPanel::updateShape()
{
    QPainterPath capsule;
    // Half the width as radius makes both ends half circles: a width of 40 gives 20. The shape
    // depends on the size and is rebuilt on each resize.
    const double radius = width() / 2.0;
    capsule.addRoundedRect(QRectF(rect()), radius, radius);
    keepToShape(QRegion(capsule.toFillPolygon().toPolygon()));
}

bool StackActionRailPanel::reduceMotion() const
{
    return AccessibilitySettings::reduceMotion();
}

bool StackActionRailPanel::sideChangeRuns() const
{
    return m_sidePhase || m_targetOnLeft;
}

void StackActionRailPanel::giveChipsSide(bool onLeft)
{
    m_displayedOnLeft = onLeft;
    m_view->setChipsRailSide(onLeft);
}

void StackActionRailPanel::place(bool onLeft, bool animated, const Rect &resting,
                                 const Rect &transition)
{
    // Stored before any early return, because the ends of running motions read this frame and must
    // find the newest one.
    m_restingFrame = resting;
    // While a drag is followed the rail sticks to each placement: no fade on a side change and no
    // flight.
    if (isFollowingAuthoritativeDrag) {
        if (onLeft != m_displayedOnLeft)
            giveChipsSide(onLeft);
        snapTo(resting);
        return;
    }
    if (m_revealActive) {
        // The running reveal ends at the new resting frame.
        if (onLeft == m_displayedOnLeft)
            return;
        // The other side is wanted, so the reveal ends fully shown and the placement goes on below
        // as an ordinary one.
        cancelReveal(true);
    }
    if (!animated || !isOrderedIn()) {
        placeImmediately(onLeft, resting);
        return;
    }
    // A faded-out rail has nothing to fade from. A side change also passes through this alpha, and
    // must not be cut short there.
    if (m_alpha <= fadedOutAlpha && !sideChangeRuns()) {
        placeImmediately(onLeft, resting);
        return;
    }
    if (onLeft == m_displayedOnLeft) {
        // The first placement after beginPileReflow() starts the flight. Later ones find the
        // reflow still running and must not snap, or the window would jump out of its flight.
        if (!flyPileReflow(resting) && !m_coordinatingReflow)
            snapTo(resting);
        // A request back to the side the rail is leaving aborts the change where it stands.
        if (m_sidePhase == SidePhase::FadingOut && m_targetOnLeft != m_displayedOnLeft) {
            // The new generation voids the pending flip; the fade back to 1 begins at the alpha
            // reached so far.
            ++m_placementGeneration;
            m_targetOnLeft.reset();
            m_sidePhase.reset();
            fadeAlpha(1, sideAbortSeconds, easeOutCurve());
        }
        return;
    }
    cancelPileReflow(false);
    // The same change asked for again while fading out only moves the window; the fade and its
    // flip go on undisturbed.
    if (m_targetOnLeft == onLeft && m_sidePhase == SidePhase::FadingOut) {
        snapTo(transition);
        return;
    }
    // A side change has two halves: fade out at the transition frame, then sideFlip() moves the
    // chips over and fades in at rest.
    const int generation = ++m_placementGeneration;
    m_targetOnLeft = onLeft;
    m_sidePhase = SidePhase::FadingOut;
    m_view->hideChipTooltips();
    snapTo(transition);
    fadeAlpha(0, sideFadeOutSeconds, easeInCurve(),
              [this, generation, onLeft] { sideFlip(generation, onLeft); });
}

// Without an anchor the rail stays faded out until the next placement.
void StackActionRailPanel::sideFlip(int generation, bool onLeft)
{
    if (m_placementGeneration != generation || m_targetOnLeft != onLeft || !anchorNoteID)
        return;
    giveChipsSide(onLeft);
    // Read now rather than when the fade began, so placements made during the fade out count.
    snapTo(m_restingFrame);
    m_sidePhase = SidePhase::FadingIn;
    fadeAlpha(1, sideFadeInSeconds, easeOutCurve(), [this, generation] {
        if (m_placementGeneration != generation)
            return;
        m_targetOnLeft.reset();
        m_sidePhase.reset();
    });
}

void StackActionRailPanel::placeImmediately(bool onLeft, const Rect &frameToTake)
{
    cancelPileReflow(false);
    // Voids the completions of a side change that was under way.
    ++m_placementGeneration;
    m_targetOnLeft.reset();
    m_sidePhase.reset();
    m_restingFrame = frameToTake;
    giveChipsSide(onLeft);
    snapTo(frameToTake);
}

void StackActionRailPanel::settleAtRest(bool showFully)
{
    cancelReveal(showFully);
    cancelPileReflow(false);
    const bool endsSideChange = sideChangeRuns();
    if (endsSideChange) {
        ++m_placementGeneration;
        // An interrupted side change jumps to the side it was heading for. If the flip had already
        // happened, both sides are equal and the chips stay.
        const bool side = m_targetOnLeft.value_or(m_displayedOnLeft);
        m_targetOnLeft.reset();
        m_sidePhase.reset();
        if (side != m_displayedOnLeft)
            giveChipsSide(side);
    }
    snapTo(m_restingFrame);
    if (showFully)
        setAlpha(1);
    // A slot height still waiting is applied without motion, since this call has to leave the rail
    // settled.
    if (endsSideChange)
        applyPendingSlotHeight(false);
}

void StackActionRailPanel::beginFollowingDrag()
{
    if (isFollowingAuthoritativeDrag)
        return;
    // Settled before the flag is set, so a reveal, reflow or side change cannot run on into the
    // drag.
    settleAtRest(true);
    isFollowingAuthoritativeDrag = true;
}

void StackActionRailPanel::stopFollowingDrag()
{
    // The exchange makes a second call do nothing.
    if (std::exchange(isFollowingAuthoritativeDrag, false))
        settleAtRest(false);
}

// The content's own motions end: no offset, full opacity.
void StackActionRailPanel::clearRailMotion()
{
    m_view->setContentOffset({});
    m_contentFadeMotion->halt();
    m_contentOpacity = 1;
    applyWindowOpacity();
    m_view->resetChipTransforms();
}

void StackActionRailPanel::beginReveal(bool animated, const Rect &source)
{
    const int generation = ++m_revealGeneration;
    // Leftovers of an earlier motion go first, then the window takes its final place; from here on
    // only the content moves.
    m_view->setContentOffset({});
    m_contentFadeMotion->halt();
    snapTo(m_restingFrame);
    if (!animated) {
        m_revealActive = false;
        setAlpha(1);
        clearRailMotion();
        return;
    }
    m_revealActive = true;
    setAlpha(0);
    m_contentOpacity = 1;
    applyWindowOpacity();
    // The content is drawn where the source is while the window already stands at rest.
    m_view->setContentOffset({source.x() - m_restingFrame.x(), source.y() - m_restingFrame.y()});
    QPointer<StackActionRailPanel> self(this);
    // The motion starts in a posted call. By then the panel may be gone or another reveal begun,
    // hence the guarded pointer and the generation.
    m_scheduler.post(this, [self, generation] {
        if (self)
            self->revealMotion(generation);
    });
}

void StackActionRailPanel::revealMotion(int generation)
{
    if (m_revealGeneration != generation || !m_revealActive || !anchorNoteID)
        return;
    m_view->cascadeChipsIn(m_displayedOnLeft, true, revealSeconds);
    // The alpha fade carries the completion for the whole reveal; the cascade and the slide run
    // beside it for the same time.
    fadeAlpha(1, revealSeconds, easeOutCurve(),
              [this, generation] { endReveal(generation); });
    m_view->slideContent({}, revealSeconds, easeOutCurve());
}

void StackActionRailPanel::endReveal(int generation)
{
    if (m_revealGeneration != generation)
        return;
    m_revealActive = false;
    setAlpha(1);
    clearRailMotion();
    // Placements on the same side during the reveal only stored their frame, so this snap is what
    // brings the window there.
    snapTo(m_restingFrame);
}

void StackActionRailPanel::cancelReveal(bool settleVisible)
{
    if (!m_revealActive)
        return;
    ++m_revealGeneration;
    m_revealActive = false;
    clearRailMotion();
    if (settleVisible) {
        setAlpha(1);
        snapTo(m_restingFrame);
    } else {
        // Setting the alpha to its own value halts the fade where it stands, so a hide can go on
        // from that opacity.
        setAlpha(m_alpha);
        m_frameMotion->halt();
    }
}

// Unlike cancelReveal(), this leaves alpha, frame and content fade alone. A running reveal fade
// goes on, but its completion finds a newer generation and does nothing.
void StackActionRailPanel::cancelRevealMotion()
{
    ++m_revealGeneration;
    m_revealActive = false;
    m_view->setContentOffset({});
    m_view->resetChipTransforms();
}

void StackActionRailPanel::recoverFadedRail()
{
    if (isSuppressedForWholeStackDrag || m_revealActive || sideChangeRuns() ||
        m_alpha >= fullyShownAlpha)
        return;
    // A recovery borrows the reveal's flag and counter, so place() and cancelReveal() treat it as
    // a reveal.
    const int generation = ++m_revealGeneration;
    m_revealActive = true;
    m_view->slideContent({}, recoverSeconds, easeOutCurve());
    m_view->cascadeChipsIn(m_displayedOnLeft, false, recoverSeconds);
    // Unlike a reveal's end, the content's drag fade is left to its own return.
    fadeAlpha(1, recoverSeconds, easeOutCurve(), [this, generation] {
        if (m_revealGeneration != generation)
            return;
        m_revealActive = false;
        setAlpha(1);
        m_view->setContentOffset({});
        m_view->resetChipTransforms();
        snapTo(m_restingFrame);
    });
}

// Prepares and moves only the content; the alpha is lowered by fadeOut(). The pending drag return
// is cancelled first, or it could bring the content back during the hide.
void StackActionRailPanel::prepareHide(bool animated, bool plainFade, double seconds)
{
    cancelWholeStackDragReveal();
    settleAtRest(false);
    m_view->hideChipTooltips();
    ++m_revealGeneration;
    m_revealActive = false;
    if (!animated || seconds <= 0) {
        resetTransientState();
        return;
    }
    if (plainFade) {
        m_view->resetChipTransforms();
        m_view->setContentOffset({});
        return;
    }
    m_view->cascadeChipsOut(m_displayedOnLeft, seconds);
    // A rail on the left slides right by the reveal distance, one on the right slides left: both
    // toward the note.
    const double towardNote = m_displayedOnLeft ? revealDistance : -revealDistance;
    m_view->slideContent({towardNote, 0}, seconds, easeInCurve());
}

void StackActionRailPanel::fadeOut(double seconds, std::function<void()> done)
{
    // The completion is dropped when another fade or setAlpha() comes before the end, so it is no
    // guarantee that the hide finished.
    fadeAlpha(0, seconds, easeInCurve(), std::move(done));
}

void StackActionRailPanel::resetTransientState()
{
    // The content returns to full opacity and no offset, while the window's alpha and frame stay
    // as they are.
    cancelWholeStackDragReveal();
    isSuppressedForWholeStackDrag = false;
    ++m_revealGeneration;
    m_revealActive = false;
    clearRailMotion();
}

// Only opens the reflow: the next placement on the displayed side starts the flight or ends it at
// once. Until then the coordinating flag holds back snaps and slot heights.
void StackActionRailPanel::beginPileReflow(double seconds)
{
    settleAtRest(false);
    ++m_reflowGeneration;
    m_reflowStartFrame = frame();
    m_reflowSeconds = std::max(0.0, seconds);
    m_coordinatingReflow = true;
    if (m_alpha < fullyShownAlpha) {
        // The shorter time wins, so the rail is fully shown no later than the reflow's own
        // duration.
        if (m_reflowSeconds > 0)
            fadeAlpha(1, std::min(recoverSeconds, m_reflowSeconds), easeOutCurve());
        else
            setAlpha(1);
    }
}

// False when no reflow waits for this placement.
bool StackActionRailPanel::flyPileReflow(const Rect &resting)
{
    if (!m_reflowStartFrame)
        return false;
    // Taken out, so one placement uses up the start frame. Only x and y decide on a flight; a mere
    // height change is left to the slot motion.
    const Rect start = *std::exchange(m_reflowStartFrame, std::nullopt);
    const bool moves = std::abs(start.x() - resting.x()) > chromeFrameTolerance ||
                       std::abs(start.y() - resting.y()) > chromeFrameTolerance;
    if (!moves || m_reflowSeconds <= 0) {
        m_coordinatingReflow = false;
        snapTo(resting);
        applyPendingSlotHeight(m_reflowSeconds > 0);
        return true;
    }
    const int generation = ++m_reflowGeneration;
    const Rect from = frame();
    m_frameMotion->run(
        0, m_reflowSeconds, slideCurve(),
        [this, from, resting](double t) { setFrameNow(lerp(from, resting, t)); },
        [this, generation] {
            if (m_reflowGeneration != generation)
                return;
            // Cleared first, because applyPendingSlotHeight() keeps waiting while the flag is set.
            m_coordinatingReflow = false;
            applyPendingSlotHeight(true);
            m_view->setContentOffset({});
            snapTo(m_restingFrame);
        });
    return true;
}

void StackActionRailPanel::cancelPileReflow(bool snapToRest)
{
    // Returning here matters: without a reflow the frame motion may belong to a slot height
    // change, which must not be halted.
    if (!m_coordinatingReflow && !m_reflowStartFrame)
        return;
    ++m_reflowGeneration;
    m_reflowStartFrame.reset();
    m_coordinatingReflow = false;
    // Halting leaves the window partway; a caller that does not ask for the snap has to place it
    // itself.
    m_frameMotion->halt();
    m_view->setContentOffset({});
    if (snapToRest)
        snapTo(m_restingFrame);
}

void StackActionRailPanel::requestRecallSlot(bool shown, bool animated,
                                             std::optional<double> seconds)
{
    if (m_view->isRecallShown() == shown)
        return;
    const bool withMotion =
        animated && isOrderedIn() && m_alpha > fadedOutAlpha && !reduceMotion();
    // The view changes first, so the chip count below already includes or leaves out the Recall
    // chip.
    m_view->setRecallShown(shown);
    const double height = StackActionRailView::railHeight(m_view->presentedChipCount());
    m_restingFrame = withHeightKeepingTop(m_restingFrame, height);
    if (withMotion) {
        // The height waits for a posted call. If a pile reflow begins before that, the height is
        // held until the flight has ended.
        m_pendingSlotHeight = height;
        m_pendingSlotSeconds = std::max(0.0, seconds.value_or(recallSlotSeconds));
        QPointer<StackActionRailPanel> self(this);
        m_scheduler.post(this, [self] {
            if (self)
                self->applyPendingSlotHeight(true);
        });
        return;
    }
    m_pendingSlotHeight.reset();
    snapTo(withHeightKeepingTop(frame(), height));
    relayoutRail();
}

void StackActionRailPanel::applyPendingSlotHeight(bool animated)
{
    if (!m_pendingSlotHeight)
        return;
    const double height = *m_pendingSlotHeight;
    // Within half a unit the height counts as reached, for example when a flight already ended at
    // the new size; 200.4 against 200 needs only a new layout.
    if (std::abs(frame().height() - height) <= 0.5) {
        m_pendingSlotHeight.reset();
        relayoutRail();
        return;
    }
    // The height stays pending here, as a second motion on the same frame would replace the
    // flight.
    if (m_coordinatingReflow)
        return;
    m_pendingSlotHeight.reset();
    const Rect from = frame();
    const Rect target = withHeightKeepingTop(from, height);
    // The chips are laid out again only when the resize has ended; without motion that happens
    // right after the snap.
    if (animated && m_pendingSlotSeconds > 0 && !reduceMotion()) {
        QPointer<StackActionRailPanel> self(this);
        m_frameMotion->run(
            0, m_pendingSlotSeconds, slideCurve(),
            [this, from, target](double t) { setFrameNow(lerp(from, target, t)); },
            [self] {
                if (self)
                    self->relayoutRail();
            });
        return;
    }
    snapTo(target);
    relayoutRail();
}

void StackActionRailPanel::relayoutRail()
{
    m_view->layoutChips();
    m_view->chip(StackActionRailView::Kind::RecallStackNotes).setVisible(m_view->isRecallShown());
}

void StackActionRailPanel::setWholeStackDragFade(bool animated, double opacity)
{
    const double from = m_contentOpacity;
    m_contentFadeMotion->halt();
    // The target is set first, so the unanimated case is done here. With motion, run() at once
    // steps back to the old value and starts from there.
    m_contentOpacity = opacity;
    applyWindowOpacity();
    if (!animated || std::abs(from - opacity) <= 0.001)
        return;
    // The target picks the pace: 1 uses the return time and curve, 0.3 the fade-out ones.
    const bool returning = opacity > 0.5;
    m_contentFadeMotion->run(0, returning ? dragReturnSeconds : dragFadeOutSeconds,
                             returning ? returnCurve() : easeInEaseOutCurve(),
                             [this, from, opacity](double t) {
                                 m_contentOpacity = from + (opacity - from) * t;
                                 applyWindowOpacity();
                             });
}

void StackActionRailPanel::endWholeStackDragSuppression(bool restore, double delay)
{
    const bool wasSuppressed = std::exchange(isSuppressedForWholeStackDrag, false);
    // A followed drag ends here without settleAtRest(); the snap alone brings the window to the
    // last placement.
    if (std::exchange(isFollowingAuthoritativeDrag, false))
        snapTo(m_restingFrame);
    if (wasSuppressed && restore && isOrderedIn() && anchorNoteID) {
        if (reduceMotion()) {
            m_awaitingDragReturn = false;
            setIgnoresMouseEvents(false);
            setWholeStackDragFade(false, 1);
            return;
        }
        // A new number voids an earlier return that is still waiting; the scheduled work is
        // cancelled as well.
        const int generation = ++m_dragReturnGeneration;
        m_awaitingDragReturn = true;
        m_dragReturnWork.cancel();
        QPointer<StackActionRailPanel> self(this);
        const auto work = [self, generation] {
            if (self)
                self->dragReturn(generation);
        };
        if (delay <= 0)
            work();
        else
            m_dragReturnWork = m_scheduler.schedule(Clock::seconds(delay), this, work);
        return;
    }
    // No return runs from here. A restored rail gets its full content opacity at once; without a
    // restore the opacity stays as the drag left it.
    m_awaitingDragReturn = false;
    if (wasSuppressed && restore)
        setWholeStackDragFade(false, 1);
}

void StackActionRailPanel::dragReturn(int generation)
{
    if (m_dragReturnGeneration != generation)
        return;
    m_dragReturnWork = {};
    m_awaitingDragReturn = false;
    // During the delay a new drag may have begun, or the rail been ordered out or lost its anchor;
    // then it stays as it is.
    if (isSuppressedForWholeStackDrag || !isOrderedIn() || !anchorNoteID)
        return;
    setIgnoresMouseEvents(false);
    setWholeStackDragFade(true, 1);
}

void StackActionRailPanel::cancelWholeStackDragReveal()
{
    // The counter and the cancelled work both stop a waiting return. The content opacity is not
    // touched, so the caller decides what the rail shows.
    ++m_dragReturnGeneration;
    m_dragReturnWork.cancel();
    m_dragReturnWork = {};
    m_awaitingDragReturn = false;
}
