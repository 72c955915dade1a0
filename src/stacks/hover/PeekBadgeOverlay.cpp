/*
 * Takes in a strip, sizes itself to it and sits at a top corner of the content view, placed again
 * whenever its event filter sees that view move or resize.
 */
#include "stacks/hover/PeekBadgeOverlay.h"

#include <QtCore/QEvent>

PeekBadgeOverlay::PeekBadgeOverlay(QWidget &content, bool badgesOnLeft)
    : QWidget(content.parentWidget()), m_content(&content), m_badgesOnLeft(badgesOnLeft)
{
    setObjectName(QStringLiteral("peek-badge-overlay"));
    content.installEventFilter(this);
}

void PeekBadgeOverlay::host(QWidget &strip)
{
    strip.setParent(this);
    const QSize fitting = strip.sizeHint().isValid() ? strip.sizeHint() : strip.size();
    resize(fitting.expandedTo({minimumSide, minimumSide}));
    strip.move(0, 0);
    strip.show();
    // Only after the resize: on the right side the position depends on the overlay's width.
    place();
    raise();
    show();
}

QRect PeekBadgeOverlay::placement(const QRect &content, QSize size, bool badgesOnLeft)
{
    // With content at left 100, 300 wide, and an overlay 60 wide, x is 109 on the left or 331 on
    // the right: 9 free at either edge.
    const int x = badgesOnLeft ? content.left() + sideInset
                               : content.left() + content.width() - size.width() - sideInset;
    return {QPoint(x, content.top() + topInset), size};
}

void PeekBadgeOverlay::place()
{
    if (m_content)
        setGeometry(placement(m_content->geometry(), size(), m_badgesOnLeft));
}

bool PeekBadgeOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    // The content view still gets the event itself.
    return false;
}
