/*
 * Runs a left-button drag on the corner. The press stores the window's frame and the pointer in
 * m_gesture, each move works out a size from that fixed start, and endGesture() closes the drag on
 * release or hide. The note's isHotspotResizing flag is shared with applyFrame(); it is switched
 * through std::exchange, so the note's begin and end methods are called only when it really
 * changes.
 */
#include "windows/chrome/NoteResizeCornerOverlay.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <utility>

void NoteResizeCornerOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    Gesture gesture{windowFrame(), ScreenSpace::fromQt(event->globalPosition())};
    if (NoteWindow *note = noteWindow()) {
        gesture.startedCollapsed = note->noteIsCollapsed;
        // A collapsed note's window does not have its full size, so the frame to restore comes
        // from the stored record; without a record it stays empty. An expanded note uses the frame
        // it has now.
        if (note->noteIsCollapsed && note->noteID && note->windowManager) {
            if (const auto record = note->windowManager->store().noteByID(*note->noteID))
                gesture.restoreFrame = record->frame;
        } else if (!note->noteIsCollapsed) {
            gesture.restoreFrame = gesture.startFrame;
        }
        if (!std::exchange(note->isHotspotResizing, true))
            note->beginHotspotResize();
    }
    m_gesture = gesture;
    pushResizeCursor();
}

void NoteResizeCornerOverlay::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_gesture || !(event->buttons() & Qt::LeftButton))
        return;
    // Set before the stack check, so any move with the button held counts as a resize when the
    // gesture ends.
    m_gesture->didResize = true;
    NoteWindow *note = noteWindow();
    if (note && note->windowManager && note->windowManager->stack().isDraggingAnyStack())
        return;
    if (!m_gesture->collapsedDuringDrag)
        dragTo(ScreenSpace::fromQt(event->globalPosition()));
}

void NoteResizeCornerOverlay::dragTo(Point pointer)
{
    Gesture &gesture = *m_gesture;
    NoteWindow *note = noteWindow();
    // Expanded on the first move and not on the press, so a mere click does not expand a collapsed
    // note.
    if (note && gesture.startedCollapsed && !gesture.didUncollapse) {
        note->expandForHotspotResize();
        gesture.didUncollapse = true;
    }
    // Design space grows upward: a pointer that went down makes the note taller.
    const Size proposed{gesture.startFrame.size.width + (pointer.x - gesture.startPointer.x),
                        gesture.startFrame.size.height - (pointer.y - gesture.startPointer.y)};
    // From 300 by 200, a pointer going from (500, 400) to (520, 570) proposes 320 by 30. The raw
    // height is tested, before the limits could raise it; a stack member skips the collapse and is
    // only limited.
    if (proposed.height < NoteFrameRules::cornerCollapseHeight && note && note->noteID &&
        !stackPlacement()) {
        // Set while `gesture` still refers to a live object.
        gesture.collapsedDuringDrag = true;
        // The collapse hides the corner, which ends the gesture: nothing of it is read after.
        note->collapseForHotspotResize(gesture.restoreFrame.value_or(gesture.startFrame));
        // hideEvent() may have ended the resize during the collapse; the exchange keeps it from
        // ending twice.
        if (std::exchange(note->isHotspotResizing, false))
            note->endHotspotResize();
        return;
    }
    // Measured from the start frame, so a pointer that overshoots a limit and comes back meets the
    // same sizes again.
    applyFrame(limitedFrame(gesture.startFrame, proposed), false);
}

void NoteResizeCornerOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endGesture();
    QWidget::mouseReleaseEvent(event);
}

// The collapse that ends a drag hides the corner before the release arrives.
void NoteResizeCornerOverlay::hideEvent(QHideEvent *event)
{
    endGesture();
    QWidget::hideEvent(event);
}

void NoteResizeCornerOverlay::endGesture()
{
    // Emptied first: when a hide is followed by the release, the second call finds no gesture and
    // does not report to the tour again.
    const std::optional<Gesture> gesture = std::exchange(m_gesture, std::nullopt);
    NoteWindow *note = noteWindow();
    if (note && std::exchange(note->isHotspotResizing, false))
        note->endHotspotResize();
    if (gesture && gesture->didResize && note && note->noteID && note->windowManager)
        note->windowManager->onboardingTour().noteDidResize();
    popResizeCursor();
}

void NoteResizeCornerOverlay::pushResizeCursor()
{
    // One push per gesture at most, matched by the pop in endGesture() or the destructor.
    if (std::exchange(m_didPushResizeCursor, true))
        return;
    CursorStack::push(QCursor(Qt::SizeFDiagCursor));
}

void NoteResizeCornerOverlay::popResizeCursor()
{
    if (std::exchange(m_didPushResizeCursor, false))
        CursorStack::pop();
}
