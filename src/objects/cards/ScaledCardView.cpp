#include "objects/cards/ScaledCardView.h"

#include <QtGui/QMouseEvent>
#include <algorithm>
#include <utility>

ScaledCardView::ScaledCardView(const QUuid &objectID, const Scaling &scaling)
    : FloatingObjectView(objectID), m_scaling(scaling)
{}

void ScaledCardView::mousePressEvent(QMouseEvent *event)
{
    gestureSelect();
    if (event->button() != Qt::LeftButton)
        return;
    const QRectF body = bodyRect();
    const QRectF handle(body.right() - resizeHandle, body.bottom() - resizeHandle, resizeHandle,
                        resizeHandle);
    if (handle.contains(event->position())) {
        m_resizeStart = ResizeStart{frame(), mapToParent(event->position())};
        setResizing(true);
        return;
    }
    m_pressOffset = event->position() - frameInWidget().topLeft();
}

void ScaledCardView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_resizeStart) {
        // The body keeps its proportions; its width follows the pointer within the scales.
        const double margin = m_scaling.margin;
        const double startWidth = m_resizeStart->frame.width() - 2 * margin;
        const double startHeight = m_resizeStart->frame.height() - 2 * margin;
        const double dx = mapToParent(event->position()).x() - m_resizeStart->press.x();
        const double width =
            std::clamp(startWidth + dx, m_scaling.baseBodyWidth * m_scaling.minimumScale,
                       m_scaling.baseBodyWidth * m_scaling.maximumScale);
        const double height = startHeight * width / std::max(startWidth, 1.0);
        setFrame({m_resizeStart->frame.x(), m_resizeStart->frame.y(), width + 2 * margin,
                  height + 2 * margin});
        gestureResizeStep();
        return;
    }
    if (!m_pressOffset)
        return;
    if (!isDragging())
        setDragging(true);
    gestureMove(mapToParent(event->position()) - *m_pressOffset);
}

bool ScaledCardView::finishResize()
{
    const auto start = std::exchange(m_resizeStart, std::nullopt);
    if (!start)
        return false;
    setResizing(false);
    if (frame() != start->frame)
        gestureCommitResize((frame().width() - 2 * m_scaling.margin) / m_scaling.baseBodyWidth);
    return true;
}

void ScaledCardView::mouseReleaseEvent(QMouseEvent *)
{
    if (finishResize())
        return;
    const bool dragged = isDragging();
    m_pressOffset.reset();
    setDragging(false);
    if (dragged)
        gestureCommitMove();
}
