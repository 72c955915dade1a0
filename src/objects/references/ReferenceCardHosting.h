#pragma once

#include "objects/hosting/FloatingKindSlot.h"
#include "objects/references/ReferenceCardView.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <memory>
#include <optional>

class FloatingObjectHost;
class QMenu;

// What the hostings of file cards, folder shortcuts and note embeds share on a note's text
// view: the kind's slot, whose views the kind makes and lays out, their frames held while the
// user drags or resizes them and set only when they move by half a point; a click that selects
// a card and a drag that moves it live; changes of one record as one named undo step; the
// menus' items and the footnotes. Each kind adds its frame, its content and its operations.
template<class Record> class ReferenceCardHosting : public QObject
{
public:
    using Slot = FloatingKindSlot<Record, ReferenceCardView>;

    Slot &slot() const { return m_slot; }

    virtual Rect frameFor(const Record &record) const = 0;

    void select(const std::optional<QUuid> &id);
    void apply(const QList<Record> &records,
               const std::optional<QString> &actionName = std::nullopt);
    void insertFootnote(const QUuid &id);
    void removeFootnote(const QUuid &id);

protected:
    ReferenceCardHosting(FloatingObjectHost &host, Slot &slot);

    // The kind's slot, made and handed to `host`, for the hosting to be made on.
    static Slot &installSlot(FloatingObjectHost &host);
    // Gives the slot this hosting's views, and the records' footnotes go with them; once,
    // right after the hosting is made.
    void hostViews();

    // None when the kind cannot show the record yet.
    virtual ReferenceCardView *makeView(const Record &record) = 0;
    virtual void layOut(ReferenceCardView &view, const Record &record) = 0;
    virtual std::unique_ptr<QMenu> makeMenu(ReferenceCardView &view) = 0;

    // A card for the record, laid out and framed: a click selects it, a drag moves it live,
    // its menu is makeMenu's and its label the slot's; the rest of `delegate` is the kind's.
    ReferenceCardView *makeCard(const Record &record, ReferenceCardView::Opening opening,
                                bool resizable, ReferenceCardView::Delegate delegate);
    // The record changed as `change` says, applied under the action name; false without one.
    bool update(const QUuid &id, const std::function<void(Record &)> &change,
                const QString &actionName);
    void deleteAfterConfirmation(const QUuid &id, const QString &actionName);

    // A menu item running the kind's operation on the card's object as it is when chosen.
    template<class Hosting>
    void addItem(QMenu &menu, const QString &title, ReferenceCardView &view,
                 void (Hosting::*operation)(const QUuid &))
    {
        addItem(menu, title, view,
                [hosting = static_cast<Hosting *>(this), operation](const QUuid &id) {
                    (hosting->*operation)(id);
                });
    }
    void addItem(QMenu &menu, const QString &title, ReferenceCardView &view,
                 std::function<void(const QUuid &)> operation);
    // "Remove Footnote" for a card that has one, else "Insert Footnote…".
    void addFootnoteItem(QMenu &menu, ReferenceCardView &view);
    // What assistive technology may do with the card; nothing once the card is gone.
    template<class Hosting>
    FloatingObjectView::AccessibleAction accessibleAction(const QString &name,
                                                          ReferenceCardView &view,
                                                          void (Hosting::*operation)(const QUuid &))
    {
        return {name, [hosting = static_cast<Hosting *>(this), card = QPointer(&view), operation] {
                    if (card)
                        (hosting->*operation)(card->objectID());
                }};
    }

    // The object's own colour; none while it follows the note.
    static std::optional<QColor> ownColor(const Record &record);

    FloatingObjectHost &m_host;
    Slot &m_slot;
};
