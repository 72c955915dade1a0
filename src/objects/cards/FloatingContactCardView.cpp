/*
 * Keeps a contact card's record, decoded photo, badge count and drop highlight, and derives its
 * geometry and colour from them. A setter compares first, stores, then asks for a repaint, so a
 * repeated value causes none. The badge count sets the strip's width, which in turn shapes the
 * body and the photo circle. The user's commands and actions leave through the delegate, which
 * receives the card itself; a callback that is not set is skipped.
 */
#include "objects/cards/FloatingContactCardView.h"

#include "model/objects/FloatingObjectColorTheme.h"
#include "objects/cards/ContactCardGeometry.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <QtGui/QMouseEvent>

// drag, resize and commit are moved into the base's gestures before m_delegate takes what remains,
// so use m_delegate for action and command, not for those three.
FloatingContactCardView::FloatingContactCardView(const FloatingContactCard &card, Delegate delegate)
    : StandInCardView(card.id,
                      Gestures::forCard<FloatingContactCardView>(
                          delegate.click, std::move(delegate.drag), std::move(delegate.resize),
                          std::move(delegate.commit)),
                      GestureRules{.cornerReleaseCommits = true}),
      m_card(card), m_delegate(std::move(delegate))
{
    rebuildPhoto();
}

FloatingContactCardView::~FloatingContactCardView() = default;

void FloatingContactCardView::setCard(const FloatingContactCard &card)
{
    if (card == m_card)
        return;
    // Compared before m_card is overwritten; afterwards both sides would be equal and the old
    // photo would stay.
    const bool photoChanged = card.avatarData != m_card.avatarData;
    m_card = card;
    if (photoChanged)
        rebuildPhoto();
    update();
    updateAccessibility();
}

void FloatingContactCardView::rebuildPhoto()
{
    // The stored photo passed the avatar check when it was read: small and of one frame.
    m_photo = m_card.avatarData ? QImage::fromData(*m_card.avatarData) : QImage();
}

void FloatingContactCardView::setBadgeCount(int count)
{
    if (count == m_badgeCount)
        return;
    m_badgeCount = count;
    update();
}

double FloatingContactCardView::stripWidth() const
{
    return FloatingObjectsShared::cardBadgeStripWidth(m_badgeCount);
}

void FloatingContactCardView::setDropHighlighted(bool highlighted)
{
    if (highlighted == m_dropHighlighted)
        return;
    m_dropHighlighted = highlighted;
    update();
}

QRectF FloatingContactCardView::bodyRect() const
{
    // The geometry is worked out from the frame's size alone, so the result is shifted to where
    // the frame lies in the widget.
    const Rect body = ContactCardGeometry::bodyInFrame(frame().size, stripWidth());
    return body.toQRectF().translated(frameInWidget().topLeft());
}

QRectF FloatingContactCardView::avatarRect() const
{
    return ContactCardGeometry::avatarRect(Rect::from(bodyRect())).toQRectF();
}

std::optional<QColor> FloatingContactCardView::overrideColor() const
{
    const std::optional<Rgb> own =
        FloatingObjectColors::resolvedColor(m_card.customColorHex, m_card.colorTheme);
    return own ? std::optional(own->toQColor()) : std::nullopt;
}

void FloatingContactCardView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // QWidget's default would handle a double click as another press; it is not called here.
    if (event->button() == Qt::LeftButton)
        send(ContactCardCommand::rename);
}

void FloatingContactCardView::send(ContactCardCommand command)
{
    if (m_delegate.command)
        m_delegate.command(*this, command);
}

void FloatingContactCardView::perform(FloatingContactCardAction action)
{
    if (m_delegate.action)
        m_delegate.action(*this, action);
}
