/*
 * Holds the link card's record and decoded icon, and turns pointer, key, menu and accessibility
 * input into calls on the hosting's delegate. A point goes through actionAt to a zone, and
 * performAction then opens the link or shows the menu. The view does not edit the link itself: a
 * changed record arrives through setCard, which refreshes the icon, the drawing and the
 * accessibility data.
 */
#include "objects/references/links/FloatingLinkPreviewView.h"

#include "model/objects/cards/LinkPreviewAddress.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "objects/references/links/LinkPreviewGeometry.h"
#include "platform/network/LinkPreviewIcon.h"

#include <QtWidgets/QMenu>

FloatingLinkPreviewView::FloatingLinkPreviewView(const FloatingLinkPreview &card,
                                                 const Clock &clock, Delegate delegate)
    : RecordReferenceCardView(card, ReferenceCardFrame::link(), ReferenceCardGesturePolicy::link(),
                              {QStringLiteral("Change Link Color"), tr("Delete Link")}, clock),
      m_delegate(std::move(delegate)),
      m_icon(card.iconData ? LinkPreviewIcon::image(*card.iconData) : QImage())
{
    // Room for the card's shadow around the frame.
    setOutset(8);
}

void FloatingLinkPreviewView::setCard(const FloatingLinkPreview &card)
{
    if (card == record())
        return;
    // Compared before takeRecord, while record() still holds the old card.
    if (card.iconData != record().iconData) {
        m_icon = card.iconData ? LinkPreviewIcon::image(*card.iconData) : QImage();
        // paintIcon checks its scaled copy by size alone, so without this a new icon drawn at the
        // same size would show the old picture.
        m_shownIcon = QImage();
    }
    takeRecord(card);
    update();
    updateAccessibility();
}

QString FloatingLinkPreviewView::displayTitle() const
{
    // A title of nothing but spaces counts as missing and falls through to the address.
    if (const QString title = record().title.value_or(QString()).trimmed(); !title.isEmpty())
        return title;
    // An address without a scheme, such as "example.com/a", can still be a valid relative URL, so
    // the scheme is tested as well.
    const QUrl url(record().urlString, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return record().domain.isEmpty() ? record().urlString : record().domain;
    return LinkPreviewAddress::displayDomainAndPath(url);
}

std::optional<int> FloatingLinkPreviewView::actionAt(Point point) const
{
    const LinkPreviewGeometry::Layout parts = LinkPreviewGeometry::layout(bodyInFrame());
    // The icon tile answers as the open button does, which paintActions has to allow for when it
    // highlights the button.
    if (parts.openButton.contains(point) || parts.iconTile.contains(point))
        return int(ActionHit::open);
    if (parts.menuButton.contains(point))
        return int(ActionHit::menu);
    return std::nullopt;
}

void FloatingLinkPreviewView::performAction(int action)
{
    // Whatever is not the menu opens the link, so a new ActionHit value needs its own branch here.
    if (ActionHit(action) == ActionHit::menu)
        presentContextMenu(QCursor::pos());
    else
        primaryAction();
}

bool FloatingLinkPreviewView::hoverMoved(std::optional<Point> point)
{
    // No point means the pointer is over no part of the card, which ends the tile's hover.
    const bool over = point && LinkPreviewGeometry::layout(bodyInFrame()).iconTile.contains(*point);
    // Stores the new state and reports whether it differs from the old: moving within the tile
    // gives false, leaving it for the text gives true.
    return std::exchange(m_iconHovered, over) != over;
}

void FloatingLinkPreviewView::primaryAction()
{
    // Reached from the open button and the icon tile through performAction. The link policy keeps
    // plainClick at nothing, so a plain click on the body is not meant to open the link.
    send(m_delegate.open);
}

void FloatingLinkPreviewView::doubleClickAction()
{
    send(m_delegate.edit);
}

void FloatingLinkPreviewView::copyCard()
{
    send(m_delegate.copy);
}

void FloatingLinkPreviewView::deleteCard()
{
    send(m_delegate.remove);
}

void FloatingLinkPreviewView::addOwnMenuItems(QMenu &menu)
{
    addMenuItem(menu, tr("Open Link"), [this] { send(m_delegate.open); });
    addMenuItem(menu, tr("Refresh Preview"), [this] { send(m_delegate.refresh); });
    menu.addSeparator();
    addMenuItem(menu, tr("Copy Link"), [this] { send(m_delegate.copy); });
    menu.addSeparator();
    addMenuItem(menu, tr("Edit Link…"), [this] { send(m_delegate.edit); });
}

QString FloatingLinkPreviewView::accessibleLabel() const
{
    return labelWithCaption(tr("Link preview: %1, %2").arg(displayTitle(), record().domain));
}

QString FloatingLinkPreviewView::accessibleHelp() const
{
    return tr("Opens this link");
}

QList<FloatingObjectView::AccessibleAction> FloatingLinkPreviewView::accessibleActions() const
{
    const auto run = [this](auto action) {
        return sending(m_delegate, action);
    };
    // Caption editing happens in the view itself and has no delegate callback, so it is bound to
    // the view's lifetime instead of going through run.
    return {
        {tr("Open Link"), run(&Delegate::open)},
        {tr("Edit Link"), run(&Delegate::edit)},
        {tr("Edit Caption"), whileViewExists(*this, &FloatingLinkPreviewView::beginCaptionEditing)},
        {tr("Copy Link"), run(&Delegate::copy)},
        {tr("Refresh Preview"), run(&Delegate::refresh)},
        {tr("Delete Link"), run(&Delegate::remove)}};
}
