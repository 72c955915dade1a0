#include "stacks/press/StackMemberPressTracker.h"

#include "model/stacks/StackDragSession.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/HapticFeedback.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/hover/PileHover.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>

StackMemberPressTracker::StackMemberPressTracker(StackController &controller, NoteStack &stack,
                                                 const QUuid &noteID,
                                                 StackController::MemberPressSettings settings,
                                                 std::function<bool(NoteStack &)> longPressAction,
                                                 std::function<void()> tapAction)
    : QObject(&controller),
      m_controller(&controller),
      m_stack(&stack),
      m_noteID(noteID),
      m_settings(settings),
      m_longPressAction(std::move(longPressAction)),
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
        m_controller->windows.scheduler().clock().monotonicNow().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

double StackMemberPressTracker::distanceFromPress(const Point &pointer) const
{
    return std::hypot(pointer.x - m_pressPoint.x, pointer.y - m_pressPoint.y);
}

void StackMemberPressTracker::setPressedLook(bool pressed)
{
    if (m_controller)
        m_controller->windows.setNoteChromePressed(m_noteID, pressed);
}

void StackMemberPressTracker::start(const Point &pressPoint)
{
    StackController &controller = *m_controller;
    StackWindowServices &windows = controller.windows;
    m_pressTime = now();
    m_pressPoint = pressPoint;
    if (m_settings.allowsStackDrag) {
        controller.pileHover().clearMemberHoverLift(true, false, true);
        ++controller.stackDrag().manualStackDragProbeCount;
    }
    m_windowGeneration = windows.suppressNoteWindowOrderFront(m_noteID);
    if (m_settings.allowsStackDrag && m_settings.showsPressFeedback && !m_stack->isCompressed &&
        controller.lastTuckedMemberID(*m_stack) != m_noteID &&
        m_stack->frontMemberID() != m_noteID)
        setPressedLook(true);

    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        m_filtering = true;
    }
    if (m_settings.allowsStackDrag)
        m_pollWork = windows.scheduler().schedule(
            Clock::seconds(StackController::memberPressPollInterval), this, [this] { pollTick(); });
    if (m_longPressAction)
        m_longPressWork = windows.scheduler().schedule(
            Clock::seconds(StackController::memberLongPressDelay), this,
            [this] { longPressCheck(); });
}

bool StackMemberPressTracker::eventFilter(QObject *watched, QEvent *event)
{
    // Each mouse event passes the window first, then its widgets: one look per event.
    if (m_ended || !m_controller || !qobject_cast<QWindow *>(watched))
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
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
    StackController &controller = *m_controller;
    if (!m_dragBegan) {
        if (distanceFromPress(pointer) <= StackController::memberPressDragThreshold)
            return;
        m_dragBegan = true;
        m_longPressWork.cancel();
        setPressedLook(false);
        if (!m_settings.allowsStackDrag) {
            // The window keeps the gesture as its own drag.
            endTracking();
            controller.windows.releaseNoteWindowOrderFront(m_noteID, m_windowGeneration);
            deleteLater();
            return;
        }
        controller.windows.hideNoteTitleCloseButton(m_noteID);
        if (m_stack && controller.isLive(m_stack))
            controller.stackDrag().dragStack(*m_stack, true, m_pressPoint);
    }
    if (m_stack && m_stack->drag.dragSession && !m_stack->absorb.absorbFrozenForSettle &&
        isFinite(pointer))
        m_stack->drag.dragSession->currentMouse = pointer;
}

void StackMemberPressTracker::released(const Point &pointer)
{
    StackController &controller = *m_controller;
    const double distance = distanceFromPress(pointer);
    m_ended = true;
    setPressedLook(false);
    endTracking();
    if (m_dragBegan) {
        if (m_settings.allowsStackDrag) {
            controller.setChipSuppressedNoteID(std::nullopt);
            if (m_stack && controller.isLive(m_stack))
                controller.stackDrag().endStackDrag(*m_stack, pointer);
        }
    } else if (!m_longPressFired && distance <= StackController::memberPressDragThreshold) {
        runTap();
        if (m_stack)
            controller.restoreMemberZOrder(m_noteID, *m_stack);
    }
    controller.scheduleSuppressOrderFrontRelease(m_noteID, m_windowGeneration);
    deleteLater();
}

void StackMemberPressTracker::runTap()
{
    StackController &controller = *m_controller;
    const bool heldBack = m_settings.allowsStackDrag && m_settings.showsPressFeedback;
    if (m_settings.defersTap) {
        controller.cancelPendingStackTitleTap();
        const quint64 generation = ++controller.pendingStackTitleTapGeneration;
        double interval = std::max(controller.doubleClickInterval(), 0.0);
        // Off the title text a second click is less likely: the tap waits a little less.
        if (!m_settings.pressOnTitleText)
            interval -= 0.08;
        double delay = std::max(interval - std::max(now() - m_pressTime, 0.0) + 0.03, 0.0);
        if (heldBack)
            delay = std::max(delay, StackController::memberPressFeedbackDelay);
        const QPointer<StackController> owner(&controller);
        controller.pendingStackTitleTapNoteID = m_noteID;
        controller.pendingStackTitleTapWork = controller.windows.scheduler().schedule(
            Clock::seconds(delay), &controller,
            [owner, generation, noteID = m_noteID, action = m_tapAction] {
                StackController::runPendingStackTitleTap(owner, generation, noteID, action);
            });
    } else if (heldBack) {
        controller.windows.scheduler().schedule(
            Clock::seconds(StackController::memberPressFeedbackDelay), &controller,
            m_tapAction);
    } else {
        m_tapAction();
    }
}

void StackMemberPressTracker::pollTick()
{
    if (m_ended || !m_controller)
        return;
    if (!m_controller->windows.isPrimaryButtonHeld(m_noteID)) {
        released(m_controller->windows.pointerLocation());
        return;
    }
    m_pollWork = m_controller->windows.scheduler().schedule(
        Clock::seconds(StackController::memberPressPollInterval), this, [this] { pollTick(); });
}

void StackMemberPressTracker::longPressCheck()
{
    StackController *controller = m_controller;
    NoteStack *stack = m_stack;
    if (!controller || !stack || m_ended || m_dragBegan || m_longPressFired ||
        controller->stackHolding(m_noteID) != stack)
        return;
    if (stack->isCompressed || stack->customSort.isCustomSortActive ||
        stack->customSort.isCustomSortPreparing || stack->orderedNoteIDs.size() < 2)
        return;
    if (!controller->windows.isPrimaryButtonHeld(m_noteID) ||
        now() - m_pressTime < StackController::memberLongPressDelay ||
        distanceFromPress(controller->windows.pointerLocation()) >
            StackController::memberPressDragThreshold)
        return;
    if (!m_longPressAction(*stack))
        return;
    m_longPressFired = true;
    setPressedLook(false);
    controller->cancelPendingStackTitleTap();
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
    if (m_settings.allowsStackDrag && !std::exchange(m_probeReleased, true) && m_controller) {
        qint64 &count = m_controller->stackDrag().manualStackDragProbeCount;
        count = std::max<qint64>(count - 1, 0);
    }
}
