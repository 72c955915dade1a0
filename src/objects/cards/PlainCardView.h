#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/Geometry.h"
#include "objects/cards/StandInCardView.h"

#include <QtGui/QColor>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

// A card as it stands until its full view comes: its body in the object's colour with a title
// and a value line, inside a transparent margin of 6 pt, with the gestures of a stand-in card;
// its menu (also its accessible actions) holds the hosting's operations.
class PlainCardView : public StandInCardView
{
    Q_OBJECT

public:
    static constexpr double margin = 6;

    struct Delegate
    {
        std::function<void(PlainCardView &)> select;
        std::function<void(PlainCardView &, Point proposedOrigin)> drag;
        // A step of a corner resize with the frame the pointer asks for; the hosting sets the
        // frame it allows.
        std::function<void(PlainCardView &, const Rect &proposedFrame)> resize;
        // The release after a drag or a resize.
        std::function<void(PlainCardView &, bool resized)> commit;
    };

    QRectF bodyRect() const override;
    QString accessibleLabel() const override { return cardTitle(); }
    QString accessibleValue() const override { return cardValue(); }
    QList<AccessibleAction> accessibleActions() const override { return menuActions(); }

    bool isMenuOpen() const { return m_menuOpen; }
    // The card's menu, made afresh; its actions do nothing once the card is gone.
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    PlainCardView(const QUuid &objectID, Delegate delegate);

    virtual QString cardTitle() const = 0;
    virtual QString cardValue() const = 0;
    virtual std::optional<QColor> ownColor() const = 0;
    // The menu's items in order; each acts only while the card is still there.
    virtual QList<AccessibleAction> menuActions() const = 0;
    // The colour a record's choice gives, if it has one of its own.
    static std::optional<QColor> colorOf(const std::optional<QString> &customColorHex,
                                         FloatingObjectColorTheme theme);
    // Runs `action` on this card if it still exists when called.
    template<class Card>
    static std::function<void()> whileAlive(const Card *card, std::function<void(Card &)> action);

    void paintObject(QPainter &painter) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    std::function<void(PlainCardView &)> m_select;
    bool m_menuOpen = false;
};

#include <QtCore/QPointer>

template<class Card>
std::function<void()> PlainCardView::whileAlive(const Card *card,
                                                std::function<void(Card &)> action)
{
    return [self = QPointer<Card>(const_cast<Card *>(card)), action = std::move(action)] {
        if (self)
            action(*self);
    };
}
