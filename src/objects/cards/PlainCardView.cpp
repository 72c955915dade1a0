#include "objects/cards/PlainCardView.h"

#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <utility>

PlainCardView::PlainCardView(const QUuid &objectID, Delegate delegate)
    : FloatingObjectView(objectID), m_delegate(std::move(delegate))
{
    setCursor(Qt::ArrowCursor);
}

QRectF PlainCardView::bodyRect() const
{
    return frameInWidget().adjusted(margin, margin, -margin, -margin);
}

std::optional<QColor> PlainCardView::colorOf(const std::optional<QString> &customColorHex,
                                             FloatingObjectColorTheme theme)
{
    const auto own = FloatingObjectColors::resolvedColor(customColorHex, theme);
    return own ? std::optional(own->toQColor()) : std::nullopt;
}

void PlainCardView::paintObject(QPainter &painter)
{
    const QRectF body = bodyRect();
    FloatingObjectDrawing::drawPlainCardBody(painter, *this, body, ownColor(), isSelected());
    const QRectF inner = body.adjusted(12, 8, -12, -8);
    painter.setPen(palette().color(QPalette::Text));
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, cardTitle());
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, cardValue());
}

void PlainCardView::mousePressEvent(QMouseEvent *event)
{
    if (m_delegate.select)
        m_delegate.select(*this);
    if (event->button() != Qt::LeftButton)
        return;
    const QRectF body = bodyRect();
    const QRectF corner(body.right() - resizeHandle, body.bottom() - resizeHandle, resizeHandle,
                        resizeHandle);
    m_gesture =
        Gesture{frame(), mapToParent(event->position()), corner.contains(event->position())};
    if (m_gesture->resizing)
        setResizing(true);
}

void PlainCardView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_gesture || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF offset = mapToParent(event->position()) - m_gesture->press;
    const Rect start = m_gesture->startFrame;
    if (!m_gesture->moved && !m_gesture->resizing)
        setDragging(true);
    m_gesture->moved = true;
    if (m_gesture->resizing) {
        if (m_delegate.resize)
            m_delegate.resize(*this, {start.minX(), start.minY(), start.width() + offset.x(),
                                      start.height() + offset.y()});
    } else if (m_delegate.drag) {
        m_delegate.drag(*this, {start.minX() + offset.x(), start.minY() + offset.y()});
    }
}

bool PlainCardView::finishGesture()
{
    const auto gesture = std::exchange(m_gesture, std::nullopt);
    if (!gesture)
        return false;
    // Still busy while the commit lands, so the lists applied meanwhile (the followers of a
    // multi-selection drag) leave this frame alone for the commit to read.
    QPointer<PlainCardView> self(this);
    if (gesture->moved && m_delegate.commit)
        m_delegate.commit(*this, gesture->resizing);
    if (self) {
        setDragging(false);
        setResizing(false);
    }
    return true;
}

void PlainCardView::mouseReleaseEvent(QMouseEvent *)
{
    finishGesture();
}

std::unique_ptr<QMenu> PlainCardView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    for (const AccessibleAction &item : menuActions())
        menu->addAction(item.name, menu.get(), item.trigger);
    return menu;
}

void PlainCardView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_delegate.select)
        m_delegate.select(*this);
    // Shown without an event loop of its own, so the card may go while it is open; its actions
    // check that it is still there.
    QMenu *menu = makeContextMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menuOpen = true;
    connect(menu, &QMenu::aboutToHide, this, [this] { m_menuOpen = false; });
    menu->popup(event->globalPos());
}
