#pragma once

#include "model/objects/cards/ContactActions.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "objects/references/frame/RecordReferenceCardView.h"

#include <QtGui/QImage>
#include <functional>

namespace ContactCardGeometry {
struct ActionLayout;
}

// What a contact card asks its hosting to do beside its actions.
enum class ContactCardCommand {
    rename,
    addInfo,
    choosePhoto,
    removePhoto,
    addToContacts,
    copy,
    remove,
};

// A contact card over the note's text: the photo circle (the photo, else the initials, else a
// person symbol), the name, the detail lines, and the pills that call, text, mail or map the
// contact beside a menu button, in a tall or a compact arrangement by the body's size. It takes
// the pointer, the keys and the menu as the reference card frame does with the contact card's
// values; a double click on the name or details renames it. It draws what its record holds and
// asks its hosting for every change.
class FloatingContactCardView final : public RecordReferenceCardView<FloatingContactCard>
{
    Q_OBJECT

public:
    // The menu button's zone; the pills' zones are their actions.
    static constexpr int menuHit = 4;

    struct Delegate
    {
        std::function<void(FloatingContactCardView &, FloatingContactCardAction)> action;
        std::function<void(FloatingContactCardView &, ContactCardCommand)> command;
    };

    FloatingContactCardView(const FloatingContactCard &card, const Clock &clock, Delegate delegate);

    QUuid cardID() const { return objectID(); }
    const FloatingContactCard &card() const { return record(); }
    // Takes the card; only a changed card redraws, and only a changed photo is decoded again.
    void setCard(const FloatingContactCard &card);

    // An image dragged over the photo circle shows where it would land.
    void setDropHighlighted(bool highlighted);

    // The photo circle's square, in the widget's own coordinates.
    QRectF avatarRect() const;
    // The pills and the menu button as laid out for the body now, in frame coordinates.
    ContactCardGeometry::ActionLayout actionLayout() const;
    // The trimmed name, else "Contact".
    QString displayName() const;
    // The card's value, then each detail that is set; phone numbers grouped for reading.
    QStringList detailLines() const;
    // The tool tip at a point of the frame: the map pill's only.
    std::optional<QString> toolTipAt(Point framePoint) const;

    static QString pillLabel(FloatingContactCardAction action);

    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QList<AccessibleAction> accessibleActions() const override;

protected:
    std::optional<int> actionAt(Point framePoint) const override;
    void performAction(int action) override;
    // Calls a phone card and mails an e-mail card; Return runs it.
    void primaryAction() override;
    void doubleClickAction() override;
    void copyCard() override;
    void deleteCard() override;
    void addOwnMenuItems(QMenu &menu) override;
    void paintContent(QPainter &painter, const QRectF &body) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void perform(FloatingContactCardAction action);
    void send(ContactCardCommand command);
    // Puts one of the card's details on the clipboard as stored; nothing when it is absent.
    void copyDetail(const std::optional<QString> &detail);
    void paintAvatar(QPainter &painter, const QRectF &square, const FloatingObjectPalette &colors);
    void paintText(QPainter &painter, const Rect &area);
    void paintActions(QPainter &painter, const ContactCardGeometry::ActionLayout &layout,
                      const FloatingObjectPalette &colors);

    Delegate m_delegate;
    QImage m_avatar;
    bool m_dropHighlighted = false;
};
