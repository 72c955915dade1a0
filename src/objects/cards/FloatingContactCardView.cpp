#include "objects/cards/FloatingContactCardView.h"

#include "model/objects/FloatingObjectColorTheme.h"
#include "objects/cards/ContactCardGeometry.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>

FloatingContactCardView::FloatingContactCardView(const FloatingContactCard &card, Delegate delegate)
    : FloatingObjectView(card.id), m_card(card), m_delegate(std::move(delegate))
{
    setCursor(Qt::ArrowCursor);
    rebuildPhoto();
}

FloatingContactCardView::~FloatingContactCardView() = default;

void FloatingContactCardView::setCard(const FloatingContactCard &card)
{
    if (card == m_card)
        return;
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

void FloatingContactCardView::mousePressEvent(QMouseEvent *event)
{
    if (m_delegate.click)
        m_delegate.click(*this);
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

void FloatingContactCardView::mouseMoveEvent(QMouseEvent *event)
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

void FloatingContactCardView::finishGesture()
{
    const auto gesture = std::exchange(m_gesture, std::nullopt);
    if (!gesture)
        return;
    // Still busy while the commit lands, so the lists applied meanwhile (the followers of a
    // multi-selection drag) leave this frame alone for the commit to read.
    QPointer<FloatingContactCardView> self(this);
    if (gesture->moved && m_delegate.commit)
        m_delegate.commit(*this, gesture->resizing);
    if (!self)
        return;
    setDragging(false);
    setResizing(false);
}

void FloatingContactCardView::mouseReleaseEvent(QMouseEvent *)
{
    finishGesture();
}

void FloatingContactCardView::mouseDoubleClickEvent(QMouseEvent *event)
{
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
