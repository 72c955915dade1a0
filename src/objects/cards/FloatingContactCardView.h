#pragma once

#include "model/objects/cards/ContactActions.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "objects/cards/StandInCardView.h"
#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

// What a contact card's menu asks its hosting to do.
enum class ContactCardCommand {
    rename,
    addInfo,
    choosePhoto,
    removePhoto,
    addFootnote,
    removeFootnote,
    remove,
};

// A contact card over the note's text: its body (the photo circle, the name, the main value
// and the details) inside a 6-point margin on the left, top and bottom and its badge strip on
// the right. It reports the user's gestures to its hosting: those of a stand-in card, a double
// click that renames it, and its menu, which holds the actions and every change of the card.
class FloatingContactCardView final : public StandInCardView, public FloatingObjectColorOverriding
{
    Q_OBJECT

public:
    struct Delegate
    {
        std::function<void(FloatingContactCardView &)> click;
        std::function<void(FloatingContactCardView &, Point proposedOrigin)> drag;
        std::function<void(FloatingContactCardView &, const Rect &proposedFrame)> resize;
        // The release after a drag or a resize.
        std::function<void(FloatingContactCardView &, bool resized)> commit;
        std::function<void(FloatingContactCardView &, FloatingContactCardAction)> action;
        std::function<void(FloatingContactCardView &, ContactCardCommand)> command;
    };

    FloatingContactCardView(const FloatingContactCard &card, Delegate delegate);
    ~FloatingContactCardView() override;

    QUuid cardID() const { return objectID(); }
    const FloatingContactCard &card() const { return m_card; }
    // Takes the card; only a changed card redraws, and only a changed photo is decoded again.
    void setCard(const FloatingContactCard &card);

    // The footnote and reminder badges right of the body, and the strip they need.
    int badgeCount() const { return m_badgeCount; }
    void setBadgeCount(int count);
    double stripWidth() const;

    // An image dragged over the photo circle shows where it would land.
    void setDropHighlighted(bool highlighted);
    bool isDropHighlighted() const { return m_dropHighlighted; }

    QRectF bodyRect() const override;
    // The photo circle's square, in the widget's own coordinates.
    QRectF avatarRect() const;

    // The menu of the card: its actions, then rename, details, photo, footnote and delete.
    // The caller runs it; every item acts on the card as it is when chosen.
    std::unique_ptr<QMenu> makeMenu();

    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    // Return opens the first action (calling a phone card, mailing an e-mail card).
    void activateFromKeyboard(bool preview) override;

    // FloatingObjectColorOverriding
    std::optional<QColor> overrideColor() const override;

protected:
    void paintObject(QPainter &painter) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void rebuildPhoto();
    void paintBadges(QPainter &painter, const QColor &accent) const;
    void paintDetails(QPainter &painter, const QRectF &textArea, const QColor &ink) const;
    void send(ContactCardCommand command);
    void perform(FloatingContactCardAction action);

    FloatingContactCard m_card;
    Delegate m_delegate;
    QImage m_photo;
    int m_badgeCount = 0;
    bool m_dropHighlighted = false;
};
