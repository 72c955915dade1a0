#include "objects/cards/FloatingClickerView.h"

#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

FloatingClickerView::FloatingClickerView(const FloatingClicker &clicker, Delegate delegate)
    : ScaledCardView(clicker.id, {{baseBodyWidth, baseBodyHeight},
                                  FloatingClicker::minimumScale,
                                  FloatingClicker::maximumScale}),
      m_clicker(clicker), m_delegate(std::move(delegate))
{}

void FloatingClickerView::setClicker(const FloatingClicker &clicker)
{
    if (clicker == m_clicker)
        return;
    m_clicker = clicker;
    update();
    updateAccessibility();
}

QString FloatingClickerView::accessibleLabel() const
{
    const QString title = m_clicker.title.value_or(QString()).trimmed();
    return title.isEmpty() ? tr("Clicker") : tr("Clicker %1").arg(title);
}

QString FloatingClickerView::accessibleValue() const
{
    return formattedClickerNumber(m_clicker.count);
}

QList<FloatingObjectView::AccessibleAction> FloatingClickerView::accessibleActions() const
{
    QPointer<FloatingClickerView> self(const_cast<FloatingClickerView *>(this));
    return {{tr("Remove Clicker"), [self] {
                 if (self)
                     self->requestRemoval();
             }}};
}

void FloatingClickerView::requestRemoval()
{
    if (m_delegate.remove)
        m_delegate.remove(*this);
}

void FloatingClickerView::paintCard(QPainter &painter)
{
    const QRectF body = cardBodyRect();
    const auto own =
        FloatingObjectColors::resolvedColor(m_clicker.customColorHex, m_clicker.colorTheme);
    FloatingObjectDrawing::drawPlainCardBody(
        painter, *this, body, own ? std::optional(own->toQColor()) : std::nullopt, isSelected());
    if (isSelected())
        drawResizeHandles(painter, palette().color(QPalette::Highlight));
    const QRectF inner = body.adjusted(12, 8, -12, -8);
    painter.setPen(palette().color(QPalette::Text));
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    const QString title = m_clicker.title.value_or(QString()).trimmed();
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, title.isEmpty() ? tr("Untitled") : title);
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(inner, Qt::AlignCenter, formattedClickerNumber(m_clicker.count));
}

void FloatingClickerView::gestureSelect()
{
    if (m_delegate.select)
        m_delegate.select(*this);
}

void FloatingClickerView::gestureMove(QPointF proposedOrigin)
{
    if (m_delegate.move)
        m_delegate.move(*this, proposedOrigin);
}

void FloatingClickerView::gestureCommitMove()
{
    if (m_delegate.commitMove)
        m_delegate.commitMove(*this);
}

void FloatingClickerView::gestureCommitResize(double scale)
{
    if (m_delegate.commitResize)
        m_delegate.commitResize(*this, scale);
}

std::unique_ptr<QMenu> FloatingClickerView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    QPointer<FloatingClickerView> self(this);
    menu->addAction(tr("Remove Clicker"), menu.get(), [self] {
        if (self)
            self->requestRemoval();
    });
    return menu;
}

void FloatingClickerView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_delegate.select)
        m_delegate.select(*this);
    // Shown without an event loop of its own, so the card may go while it is open; its actions
    // check that it is still there.
    QMenu *menu = makeContextMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
