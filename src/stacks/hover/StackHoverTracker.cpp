/*
 * Holds an open-hand cursor while the pointer is over one member's view. An event filter turns
 * enter, leave and hide events into hold and release, and a hold is taken only if the pile agrees
 * at the moment of entry. Tracking a new view or destroying the tracker goes through invalidate,
 * which releases the cursor.
 */
#include "stacks/hover/StackHoverTracker.h"

#include "platform/input/CursorStack.h"
#include "stacks/NoteStack.h"
#include "stacks/hover/PileHover.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

StackHoverTracker::StackHoverTracker(const QUuid &noteID, PileHover &pileHover, NoteStack &stack)
    : noteID(noteID), pileHover(&pileHover), stack(&stack)
{}

StackHoverTracker::~StackHoverTracker()
{
    invalidate();
}

void StackHoverTracker::track(QWidget &view)
{
    invalidate();
    m_view = &view;
    view.installEventFilter(this);
    // A destroyed view may send no leave event, so its destruction releases the cursor too.
    m_viewGone = connect(&view, &QObject::destroyed, this, [this] { mouseExited(); });
}

void StackHoverTracker::mouseEntered()
{
    if (!stack || !pileHover || m_heldCursor.isHeld())
        return;
    if (!pileHover->memberHoverShowsGrabCursor(noteID, *stack))
        return;
    m_heldCursor.hold(QCursor(Qt::OpenHandCursor));
}

void StackHoverTracker::mouseExited()
{
    m_heldCursor.release();
}

void StackHoverTracker::invalidate()
{
    if (m_view)
        m_view->removeEventFilter(this);
    disconnect(m_viewGone);
    m_view = nullptr;
    mouseExited();
}

bool StackHoverTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        switch (event->type()) {
        case QEvent::Enter:
            mouseEntered();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            mouseExited();
            break;
        default:
            break;
        }
    }
    // The event is never consumed, so the view still handles it.
    return false;
}
