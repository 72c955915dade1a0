#pragma once

#include "model/objects/cards/FloatingLinkPreview.h"
#include "objects/cards/StandInCardView.h"
#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

// What a link card's menu and keys ask its hosting to do.
enum class LinkPreviewCommand {
    open,
    edit,
    refresh,
    editCaption,
    removeCaption,
    addFootnote,
    removeFootnote,
    remove,
};

// A link card over the note's text, as it stands until the full card comes: its body (the
// site icon, the title or "Loading preview…", the domain) inside a 6-point margin on the
// left, top and bottom, its badge strip on the right and its caption below. It has the gestures
// of a stand-in card; a double click or Return opens the link and the menu holds every action
// of the card.
class FloatingLinkPreviewView final : public StandInCardView, public FloatingObjectColorOverriding
{
    Q_OBJECT

public:
    struct Delegate
    {
        std::function<void(FloatingLinkPreviewView &)> click;
        std::function<void(FloatingLinkPreviewView &, Point proposedOrigin)> drag;
        std::function<void(FloatingLinkPreviewView &, const Rect &proposedFrame)> resize;
        // The release after a drag or a resize.
        std::function<void(FloatingLinkPreviewView &, bool resized)> commit;
        std::function<void(FloatingLinkPreviewView &, LinkPreviewCommand)> command;
    };

    FloatingLinkPreviewView(const FloatingLinkPreview &card, Delegate delegate);

    QUuid linkID() const { return objectID(); }
    const FloatingLinkPreview &card() const { return m_card; }
    // Takes the card; only a changed card redraws, and only a changed icon is decoded again.
    void setCard(const FloatingLinkPreview &card);
    // The icon as drawn; null for none or for stored data that is refused.
    const QImage &icon() const { return m_icon; }

    int badgeCount() const { return m_badgeCount; }
    void setBadgeCount(int count);
    double stripWidth() const;
    double captionStrip() const;

    QRectF bodyRect() const override;

    // The menu of the card, made afresh; every item acts on the card as it is when chosen.
    std::unique_ptr<QMenu> makeMenu();

    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    // Return opens the link.
    void activateFromKeyboard(bool preview) override;

    // FloatingObjectColorOverriding
    std::optional<QColor> overrideColor() const override;

protected:
    void paintObject(QPainter &painter) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void send(LinkPreviewCommand command);
    QString shownTitle() const;

    FloatingLinkPreview m_card;
    Delegate m_delegate;
    QImage m_icon;
    int m_badgeCount = 0;
};
