/*
 * Masks the widget down to its rim and turns left-button drags there into phases for a handler. A
 * press is only recorded; the first move sends the began phase, and the handler's answer decides
 * whether moved and ended phases follow and whether the closed hand is pushed. Release and hide
 * both finish through endDrag(), which clears the press point, the dragging flag and the cursor
 * together.
 */
#include "windows/chrome/NoteEdgeDragStrip.h"

#include "platform/input/CursorStack.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QRegion>
#include <algorithm>
#include <utility>

NoteEdgeDragStrip::NoteEdgeDragStrip(DragHandler drag, QWidget *parent)
    : QWidget(parent), m_drag(std::move(drag))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::OpenHandCursor);
    setObjectName(QStringLiteral("edge-drag-strip"));
}

NoteEdgeDragStrip::~NoteEdgeDragStrip()
{
    // Only the cursor is taken back here; the handler is not called during destruction.
    popDragCursor();
}

bool NoteEdgeDragStrip::isInStrip(const QPointF &point, const QSizeF &size)
{
    // Both ends are inclusive: at a width of 300, x = 8 and x = 292 are in the strip by their
    // column, x = 9 is not.
    return point.x() <= edgeWidth || point.x() >= size.width() - edgeWidth ||
           point.y() <= edgeWidth || point.y() >= size.height() - edgeWidth;
}

QList<QRectF> NoteEdgeDragStrip::cursorRects(const QSizeF &size)
{
    const double w = size.width();
    const double h = size.height();
    // The clamp matters for a note narrower than the rim: a width of 5 would otherwise start the
    // right band at -3.
    return {QRectF(0, 0, edgeWidth, h), QRectF(std::max(0.0, w - edgeWidth), 0, edgeWidth, h),
            QRectF(0, 0, w, edgeWidth), QRectF(0, std::max(0.0, h - edgeWidth), w, edgeWidth)};
}

// A pixel belongs to the strip when its point does: the columns 0 to 8 and from w − 8 on.
void NoteEdgeDragStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int rim = int(edgeWidth) + 1;
    const int w = width();
    const int h = height();
    QRegion region;
    // At a width of 300 the right band starts at 300 - 9 + 1 = 292 and is 9 wide, one column past
    // the edge; the intersection trims it.
    for (const QRect &band : {QRect(0, 0, rim, h), QRect(w - rim + 1, 0, rim, h),
                              QRect(0, 0, w, rim), QRect(0, h - rim + 1, w, rim)})
        region += band.intersected(rect());
    setMask(region);
}

void NoteEdgeDragStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isInStrip(event->position(), size())) {
        event->ignore();
        return;
    }
    // Kept, not passed on: a click on the rim does nothing else.
    m_press = event->globalPosition();
}

void NoteEdgeDragStrip::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_dragging) {
        // The offset is the total since the press, not since the last move: from (100, 100) to
        // (130, 90) it is (30, -10). m_press is set whenever m_dragging is.
        const QPointF offset = event->globalPosition() - *m_press;
        m_drag(ChromeDragPhase::moved(QSizeF(offset.x(), offset.y())));
        return;
    }
    if (!m_press)
        return;
    // Sent once per press: afterwards either m_dragging is true or m_press is empty. A missing
    // handler counts as Nothing.
    const Follow follow = m_drag ? m_drag(ChromeDragPhase::began(m_press)) : Follow::Nothing;
    m_dragging = follow != Follow::Nothing;
    if (follow == Follow::Window && !std::exchange(m_didPushDragCursor, true))
        CursorStack::push(QCursor(Qt::ClosedHandCursor));
    // The window system runs the move (or none runs): this view sees no more of it.
    if (!m_dragging)
        m_press.reset();
}

void NoteEdgeDragStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endDrag();
}

void NoteEdgeDragStrip::hideEvent(QHideEvent *event)
{
    endDrag();
    QWidget::hideEvent(event);
}

void NoteEdgeDragStrip::endDrag()
{
    // The flag is cleared before the handler runs, so a handler that hides the strip does not get
    // a second ended phase through hideEvent().
    if (std::exchange(m_dragging, false) && m_drag)
        m_drag(ChromeDragPhase::ended());
    m_press.reset();
    popDragCursor();
}

void NoteEdgeDragStrip::popDragCursor()
{
    // Pops only what this strip pushed, so calling it again after a release, a hide or in the
    // destructor does no harm to other cursors on the stack.
    if (std::exchange(m_didPushDragCursor, false))
        CursorStack::pop();
}

void NoteEdgeDragStrip::contextMenuEvent(QContextMenuEvent *event)
{
    auto *note = qobject_cast<NoteWindow *>(window());
    if (!note) {
        QWidget::contextMenuEvent(event);
        return;
    }
    note->handleTitleBandRightClick(mapTo(note, QPointF(event->pos())), event->globalPos());
    event->accept();
}
