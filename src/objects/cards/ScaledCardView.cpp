/*
 * Turns mouse events into select, move and scale steps for a card drawn at a scale. A press goes
 * first to the base's resize handles and starts a move only if they decline it, and each later
 * event asks the resize first in the same way. The moves are only proposed to the subclass.
 */
#include "objects/cards/ScaledCardView.h"

#include <QtGui/QMouseEvent>

ScaledCardView::ScaledCardView(const QUuid &objectID, const Scaling &scaling)
    : FloatingResizableCardView(objectID), m_scaling(scaling)
{}

void ScaledCardView::mousePressEvent(QMouseEvent *event)
{
    if (beginCardResize(*event))
        return;
    gestureSelect();
    // Measured from the frame's corner, not the widget's: with the frame at (8, 8), a press at
    // (20, 15) keeps (12, 7).
    if (event->button() == Qt::LeftButton)
        m_pressOffset = event->position() - frameInWidget().topLeft();
}

void ScaledCardView::mouseMoveEvent(QMouseEvent *event)
{
    if (continueCardResize(*event) || !m_pressOffset || !(event->buttons() & Qt::LeftButton))
        return;
    if (!isDragging())
        setDragging(true);
    gestureMove(mapToParent(event->position()) - *m_pressOffset);
}

void ScaledCardView::mouseReleaseEvent(QMouseEvent *)
{
    if (!endCardResize())
        finishMove();
}

bool ScaledCardView::finishMove()
{
    // Cleared even when nothing was dragged, so a plain click leaves no offset behind.
    m_pressOffset.reset();
    if (!isDragging())
        return false;
    setDragging(false);
    gestureCommitMove();
    return true;
}
