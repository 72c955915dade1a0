/*
 * Lets the panel's bare ground drag the note's window, through a handle that covers the view
 * beneath its other children.
 */
#include "capture/reminders/panel/RemindersPanelView.h"

#include "widgets/DragHandle.h"

void RemindersPanelView::buildNoteDrag()
{
    m_dragHandle = new DragHandle(this);
    m_dragHandle->setHoverCursor(std::nullopt);
    m_dragHandle->setAccessibilityLabel(tr("Move note"));
    m_dragHandle->setAccessibilityHelp(tr("Drag to move the note and this menu"));
    m_dragHandle->setGeometry(rect());
    // At the bottom of the stack, so buttons and fields get the mouse first.
    m_dragHandle->lower();
    m_dragHandle->onDragStart = [this] {
        const std::optional<Rect> frame = m_services.noteWindowFrame(m_noteID);
        m_noteDragStartOrigin = frame ? std::optional(frame->origin) : std::nullopt;
    };
    // The offset grows downwards; screen space grows upwards.
    m_dragHandle->onDragChanged = [this](QPoint offset) {
        // Offsets count from the stored origin: y 500 dragged 20 down gives 480. Without a frame
        // nothing moves.
        if (m_noteDragStartOrigin)
            m_services.moveNoteWindow(m_noteID, {m_noteDragStartOrigin->x + offset.x(),
                                                 m_noteDragStartOrigin->y - offset.y()});
    };
    m_dragHandle->onDragEnded = [this](QPoint) { m_noteDragStartOrigin.reset(); };
}
