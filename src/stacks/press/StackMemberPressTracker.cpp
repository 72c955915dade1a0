/*
 * Carries one press from its start to its outcome. start takes the front-order hold and sets up
 * the inputs: an application event filter, a repeating poll where the stack may be dragged, and a
 * one-shot timer where there is a long-press action. Moves and the timer can settle the outcome
 * early; the release, heard or polled, arrives in released, which finishes a drag or runs the tap.
 * The paths out share endTracking, which may run twice for one press.
 */
#include "stacks/press/StackMemberPressTracker.h"

#include "model/stacks/StackDragSession.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/HapticFeedback.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/PileHover.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>

// The presses own the tracker as its parent; the stack is held through a guarded pointer because
// it may be gone before the gesture ends.
StackMemberPressTracker::StackMemberPressTracker(MemberPresses &presses, NoteStack &stack,
                                                 const QUuid &noteID,
                                                 MemberPresses::MemberPressSettings settings,
                                                 std::function<bool(NoteStack &)> longPressAction,
                                                 std::function<void()> tapAction)
    : QObject(&presses), m_presses(&presses), m_stack(&stack), m_noteID(noteID),
      m_settings(settings), m_longPressAction(std::move(longPressAction)),
      m_tapAction(std::move(tapAction))
{
}

StackMemberPressTracker::~StackMemberPressTracker()
{
    endTracking();
}

double StackMemberPressTracker::now() const
{
    const auto sinceEpoch =
        m_presses->room.windows.scheduler().clock().monotonicNow().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

double StackMemberPressTracker::distanceFromPress(const Point &pointer) const
{
    return std::hypot(pointer.x - m_pressPoint.x, pointer.y - m_pressPoint.y);
}

void StackMemberPressTracker::setPressedLook(bool pressed)
{
    if (m_presses)
        m_presses->room.windows.setNoteChromePressed(m_noteID, pressed);
}

void StackMemberPressTracker::start(const Point &pressPoint)
{
    MemberPresses &presses = *m_presses;
    StackWindowServices &windows = presses.room.windows;
    m_pressTime = now();
    m_pressPoint = pressPoint;
    if (m_settings.allowsStackDrag) {
        presses.room.registry.pileHover().clearMemberHoverLift(true, false, true);
        // Counted up here and given back through endManualDragProbe in endTracking.
        ++presses.room.registry.stackDrag().manualStackDragProbeCount;
    }
    m_windowGeneration = windows.suppressNoteWindowOrderFront(m_noteID);
    // On an uncompressed pile the front member and the last tucked one do not show pressed; the
    // others do.
    if (m_settings.allowsStackDrag && m_settings.showsPressFeedback && !m_stack->isCompressed &&
        presses.room.registry.pileGeometry().lastTuckedMemberID(*m_stack) != m_noteID &&
        m_stack->frontMemberID() != m_noteID)
        setPressedLook(true);

    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        m_filtering = true;
    }
    if (m_settings.allowsStackDrag)
        m_pollWork = windows.scheduler().schedule(
            Clock::seconds(MemberPresses::memberPressPollInterval), this, [this] { pollTick(); });
    // Armed only with an action to run, since longPressCheck calls it without testing it.
    if (m_longPressAction)
        m_longPressWork =
            windows.scheduler().schedule(Clock::seconds(MemberPresses::memberLongPressDelay), this,
                                         [this] { longPressCheck(); });
}

bool StackMemberPressTracker::eventFilter(QObject *watched, QEvent *event)
{
    // Each mouse event passes the window first, then its widgets: one look per event.
    if (m_ended || !m_presses || !qobject_cast<QWindow *>(watched))
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A move reports the buttons held down, a release the one button that went up, hence buttons()
    // here and button() below.
    if (event->type() == QEvent::MouseMove) {
        if (mouse->buttons().testFlag(Qt::LeftButton))
            dragged(ScreenSpace::fromQt(mouse->globalPosition()));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (mouse->button() == Qt::LeftButton)
            released(ScreenSpace::fromQt(mouse->globalPosition()));
    }
    return false;
}

void StackMemberPressTracker::dragged(const Point &pointer)
{
    MemberPresses &presses = *m_presses;
    // A distance of exactly 6 still counts as a tap: from (100, 100) a move to (104, 104) is 5.7
    // away and waits, one to (105, 104) is 6.4 away and starts the drag. Once begun, the drag
    // stays one even if the pointer comes back.
    if (!m_dragBegan) {
        if (distanceFromPress(pointer) <= MemberPresses::memberPressDragThreshold)
            return;
        m_dragBegan = true;
        m_longPressWork.cancel();
        setPressedLook(false);
        if (!m_settings.allowsStackDrag) {
            // The window keeps the gesture as its own drag.
            endTracking();
            presses.room.windows.releaseNoteWindowOrderFront(m_noteID, m_windowGeneration);
            deleteLater();
            return;
        }
        presses.room.windows.hideNoteTitleCloseButton(m_noteID);
        // The drag is given the point where the button went down, not the one where the threshold
        // was crossed.
        if (m_stack && presses.room.registry.isLive(m_stack))
            presses.room.registry.stackDrag().dragStack(*m_stack, true, m_pressPoint);
    }
    // The move that started the drag falls through to here too, so a new session gets the current
    // pointer at once.
    if (m_stack && m_stack->drag.dragSession && !m_stack->absorb.absorbFrozenForSettle &&
        isFinite(pointer))
        m_stack->drag.dragSession->currentMouse = pointer;
}

void StackMemberPressTracker::released(const Point &pointer)
{
    MemberPresses &presses = *m_presses;
    const double distance = distanceFromPress(pointer);
    // Set before the calls below, so a late event or poll tick cannot end the press a second time.
    m_ended = true;
    setPressedLook(false);
    endTracking();
    if (m_dragBegan) {
        if (m_settings.allowsStackDrag) {
            presses.room.registry.memberChrome().setChipSuppressedNoteID(std::nullopt);
            if (m_stack && presses.room.registry.isLive(m_stack))
                presses.room.registry.stackDrag().endStackDrag(*m_stack, pointer);
        }
    } else if (!m_longPressFired && distance <= MemberPresses::memberPressDragThreshold) {
        // A long press that fired, or a release too far from the press, yields no tap. The stack
        // is tested again afterwards because an action run at once could end it.
        runTap();
        if (m_stack)
            presses.restoreMemberZOrder(m_noteID, *m_stack);
    }
    // The delay outlasts a tap that is still waiting, which runs at most 0.03 s after the
    // double-click interval or at the feedback minimum.
    presses.scheduleSuppressOrderFrontRelease(m_noteID, m_windowGeneration);
    deleteLater();
}

void StackMemberPressTracker::runTap()
{
    MemberPresses &presses = *m_presses;
    const bool heldBack = m_settings.allowsStackDrag && m_settings.showsPressFeedback;
    if (m_settings.defersTap) {
        double interval =
            std::max(presses.room.registry.stackTitleTaps().doubleClickSeconds(), 0.0);
        // Off the title text a second click is less likely: the tap waits a little less.
        if (!m_settings.pressOnTitleText)
            interval -= 0.08;
        // The time the button was held is taken off the wait. With a 0.5 s interval and a press
        // off the title, a release after 0.1 s waits 0.42 - 0.1 + 0.03 = 0.35 s; after 0.4 s the
        // sum gives 0.05 s, which the feedback minimum raises to 0.15 s.
        double delay = std::max(interval - std::max(now() - m_pressTime, 0.0) + 0.03, 0.0);
        if (heldBack)
            delay = std::max(delay, MemberPresses::memberPressFeedbackDelay);
        presses.room.registry.stackTitleTaps().deferStackTitleTap(m_noteID, delay, m_tapAction);
    } else if (heldBack) {
        // Tied to the presses and not to the tracker, which is deleted before the delay is over.
        presses.room.windows.scheduler().schedule(
            Clock::seconds(MemberPresses::memberPressFeedbackDelay), &presses, m_tapAction);
    } else {
        m_tapAction();
    }
}

void StackMemberPressTracker::pollTick()
{
    if (m_ended || !m_presses)
        return;
    // A button found up without a release event is handled as a release at the pointer's present
    // place.
    if (!m_presses->room.windows.isPrimaryButtonHeld(m_noteID)) {
        released(m_presses->room.windows.pointerLocation());
        return;
    }
    m_pollWork = m_presses->room.windows.scheduler().schedule(
        Clock::seconds(MemberPresses::memberPressPollInterval), this, [this] { pollTick(); });
}

void StackMemberPressTracker::longPressCheck()
{
    MemberPresses *presses = m_presses;
    NoteStack *stack = m_stack;
    if (!presses || !stack || m_ended || m_dragBegan || m_longPressFired ||
        presses->room.registry.stackHolding(m_noteID) != stack)
        return;
    // A press refused here gets no second check and can still become a tap or a drag.
    if (stack->isCompressed || stack->customSort.isCustomSortActive ||
        stack->customSort.isCustomSortPreparing || stack->orderedNoteIDs.size() < 2)
        return;
    // The pointer is read directly, so straying that no move event reported still rules out the
    // long press.
    if (!presses->room.windows.isPrimaryButtonHeld(m_noteID) ||
        now() - m_pressTime < MemberPresses::memberLongPressDelay ||
        distanceFromPress(presses->room.windows.pointerLocation()) >
            MemberPresses::memberPressDragThreshold)
        return;
    if (!m_longPressAction(*stack))
        return;
    m_longPressFired = true;
    setPressedLook(false);
    // A tap still waiting from an earlier press must not run on top of the long press.
    presses->room.registry.stackTitleTaps().cancelPendingStackTitleTap();
    HapticFeedback::shared().performAlignment();
}

void StackMemberPressTracker::endTracking()
{
    if (std::exchange(m_filtering, false)) {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }
    m_pollWork.cancel();
    m_longPressWork.cancel();
    // Both a finished gesture and the destructor come through here; the flag lets the probe be
    // given back just once.
    if (m_settings.allowsStackDrag && !std::exchange(m_probeReleased, true) && m_presses) {
        m_presses->room.registry.stackDrag().endManualDragProbe();
    }
}
