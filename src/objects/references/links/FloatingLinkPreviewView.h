#pragma once

#include "model/objects/cards/FloatingLinkPreview.h"
#include "objects/references/frame/RecordReferenceCardView.h"

#include <QtGui/QImage>
#include <functional>

// A link card over the note's text: the site icon (or the domain's first letter) in a tile,
// the page title and, under it, the domain or "Loading preview..." while the fetch runs, and
// a column with an open button and a menu button. It takes the pointer, the keys and the menu
// as the reference card frame does with the link card's values; the tile opens the link like
// the open button. It draws what its record holds and asks its hosting for every change.
class FloatingLinkPreviewView final : public RecordReferenceCardView<FloatingLinkPreview>
{
    Q_OBJECT

public:
    // The card's action zones.
    enum class ActionHit { open, menu };

    // What the card asks of its hosting; each does nothing while unset.
    struct Delegate
    {
        std::function<void(FloatingLinkPreviewView &)> open;
        std::function<void(FloatingLinkPreviewView &)> edit;
        std::function<void(FloatingLinkPreviewView &)> refresh;
        std::function<void(FloatingLinkPreviewView &)> copy;
        std::function<void(FloatingLinkPreviewView &)> remove;
    };

    FloatingLinkPreviewView(const FloatingLinkPreview &card, const Clock &clock,
                            Delegate delegate);

    QUuid linkID() const { return objectID(); }
    const FloatingLinkPreview &card() const { return record(); }
    // Takes the card; only a changed card redraws, and only a changed icon is decoded again.
    void setCard(const FloatingLinkPreview &card);
    // The icon as drawn; null for none or for stored data that is refused.
    const QImage &icon() const { return m_icon; }
    bool isIconHovered() const { return m_iconHovered; }

    // The title line: the trimmed title, else the domain and path of the address (the domain,
    // or the raw text, when it does not parse).
    QString displayTitle() const;

    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QList<AccessibleAction> accessibleActions() const override;

protected:
    std::optional<int> actionAt(Point framePoint) const override;
    void performAction(int action) override;
    bool hoverMoved(std::optional<Point> framePoint) override;
    void primaryAction() override;
    void doubleClickAction() override;
    void copyCard() override;
    void deleteCard() override;
    void addOwnMenuItems(QMenu &menu) override;
    void paintContent(QPainter &painter, const QRectF &body) override;

private:
    void paintIcon(QPainter &painter, const QRectF &tile, const FloatingObjectPalette &colors);
    void paintActions(QPainter &painter, const FloatingObjectPalette &colors);

    Delegate m_delegate;
    QImage m_icon;
    QImage m_shownIcon;
    bool m_iconHovered = false;
};
