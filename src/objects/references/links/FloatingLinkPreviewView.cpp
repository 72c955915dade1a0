#include "objects/references/links/FloatingLinkPreviewView.h"

#include "model/objects/FloatingObjectColorTheme.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/links/LinkPreviewGeometry.h"
#include "platform/network/LinkPreviewIcon.h"

#include <QtGui/QMouseEvent>

FloatingLinkPreviewView::FloatingLinkPreviewView(const FloatingLinkPreview &card, Delegate delegate)
    : StandInCardView(card.id, Gestures::forCard<FloatingLinkPreviewView>(
                                   delegate.click, std::move(delegate.drag),
                                   std::move(delegate.resize), std::move(delegate.commit))),
      m_card(card), m_delegate(std::move(delegate)),
      m_icon(card.iconData ? LinkPreviewIcon::image(*card.iconData) : QImage())
{}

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
