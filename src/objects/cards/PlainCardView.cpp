/*
 * Draws a simple card, a small title over a large bold value, and gives it a context menu.
 * Subclasses supply the title, value, colour and menu items, while presses, drags and resizes go
 * through the base, which calls the delegate's functions. The select function is kept here as
 * well, because opening the menu selects the card without going through the base's gesture.
 */
#include "objects/cards/PlainCardView.h"

#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <utility>

// The select function is passed on as a copy and only then moved into the member. This works
// because the base is initialised before the members.
PlainCardView::PlainCardView(const QUuid &objectID, Delegate delegate)
    : StandInCardView(objectID, Gestures::forCard<PlainCardView>(
                                    delegate.select, std::move(delegate.drag),
                                    std::move(delegate.resize), std::move(delegate.commit))),
      m_select(std::move(delegate.select))
{}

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
    // Title and value share this rectangle, one aligned to its top and the other to its bottom, so
    // a very low card would let them overlap.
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

std::unique_ptr<QMenu> PlainCardView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    for (const AccessibleAction &item : menuActions())
        menu->addAction(item.name, menu.get(), item.trigger);
    return menu;
}

void PlainCardView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_select)
        m_select(*this);
    // Shown without an event loop of its own, so the card may go while it is open; its actions
    // check that it is still there.
    QMenu *menu = makeContextMenu().release();
    // With no owner left after the release, the menu deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menuOpen = true;
    // The card is the connection's context, so a menu that outlives it never writes to the flag.
    connect(menu, &QMenu::aboutToHide, this, [this] { m_menuOpen = false; });
    menu->popup(event->globalPos());
}
