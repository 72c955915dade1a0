#include "objects/references/links/FloatingLinkPreviewView.h"

#include "model/objects/FloatingObjectColorTheme.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/links/LinkPreviewGeometry.h"
#include "platform/network/LinkPreviewIcon.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>

FloatingLinkPreviewView::FloatingLinkPreviewView(const FloatingLinkPreview &card, Delegate delegate)
    : FloatingObjectView(card.id), m_card(card), m_delegate(std::move(delegate)),
      m_icon(card.iconData ? LinkPreviewIcon::image(*card.iconData) : QImage())
{
    setCursor(Qt::ArrowCursor);
}

void FloatingLinkPreviewView::setCard(const FloatingLinkPreview &card)
{
    if (card == m_card)
        return;
    if (card.iconData != m_card.iconData)
        m_icon = card.iconData ? LinkPreviewIcon::image(*card.iconData) : QImage();
    m_card = card;
    update();
    updateAccessibility();
}

void FloatingLinkPreviewView::setBadgeCount(int count)
{
    if (count == m_badgeCount)
        return;
    m_badgeCount = count;
    update();
}

double FloatingLinkPreviewView::stripWidth() const
{
    return FloatingObjectsShared::cardBadgeStripWidth(m_badgeCount);
}

double FloatingLinkPreviewView::captionStrip() const
{
    return LinkPreviewGeometry::captionStrip(m_card);
}

QRectF FloatingLinkPreviewView::bodyRect() const
{
    const Rect body = LinkPreviewGeometry::bodyInFrame(frame().size, stripWidth(), captionStrip());
    return body.toQRectF().translated(frameInWidget().topLeft());
}

std::optional<QColor> FloatingLinkPreviewView::overrideColor() const
{
    const std::optional<Rgb> own =
        FloatingObjectColors::resolvedColor(m_card.customColorHex, m_card.colorTheme);
    return own ? std::optional(own->toQColor()) : std::nullopt;
}

QString FloatingLinkPreviewView::shownTitle() const
{
    if (m_card.title)
        return *m_card.title;
    if (m_card.metadataState == FloatingLinkPreviewMetadataState::loading)
        return tr("Loading preview…");
    return m_card.domain;
}

void FloatingLinkPreviewView::mousePressEvent(QMouseEvent *event)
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

void FloatingLinkPreviewView::mouseMoveEvent(QMouseEvent *event)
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

void FloatingLinkPreviewView::mouseReleaseEvent(QMouseEvent *)
{
    const auto gesture = std::exchange(m_gesture, std::nullopt);
    if (!gesture)
        return;
    // Still busy while the commit lands, so lists applied meanwhile (the followers of a
    // multi-selection drag) leave this frame alone for the commit to read.
    QPointer<FloatingLinkPreviewView> self(this);
    if (gesture->moved && m_delegate.commit)
        m_delegate.commit(*this, gesture->resizing);
    if (!self)
        return;
    setDragging(false);
    setResizing(false);
}

void FloatingLinkPreviewView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        send(LinkPreviewCommand::open);
}

void FloatingLinkPreviewView::activateFromKeyboard(bool preview)
{
    if (!preview)
        send(LinkPreviewCommand::open);
}

void FloatingLinkPreviewView::send(LinkPreviewCommand command)
{
    if (m_delegate.command)
        m_delegate.command(*this, command);
}
