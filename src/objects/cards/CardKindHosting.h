#pragma once

#include "objects/cards/PlainCardKind.h"

// The operations a card kind's hosting offers its cards, the Delete key and the note in the
// same way for every kind: install and lookup, select, store, drag, the end of a move or resize
// and removal, each stored change one undo step under the kind's own action names. The hosting
// adds its frame, its insert and its views. The members defined out of line are in
// PlainCardKindImpl.h, for the kind's own source, which instantiates them once.
template<class Record, class View, class Hosting> class CardKindHosting
{
public:
    using Kind = PlainCardKind<Record, View>;
    using Slot = typename Kind::Slot;

    // Installs the kind on the host; the hosting lives as long as its slot.
    static Hosting &install(FloatingObjectHost &host);
    // None once another slot took the kind's place.
    static Hosting *of(const FloatingObjectHost &host);

    // The undo names of the kind's moves, corner resizes and removals.
    struct ActionNames
    {
        QString move;
        QString resize;
        QString remove;
    };

    Slot &slot() const { return m_kind.slot(); }
    const QList<Record> &records() const { return m_kind.records(); }
    const Record *record(const QUuid &id) const { return m_kind.record(id); }
    View *view(const QUuid &id) const { return m_kind.view(id); }

    void select(const std::optional<QUuid> &id) { m_kind.select(id); }
    // Without undo, the action name is ignored (a card's own changes that are not the user's
    // edits, such as a timer's run).
    void apply(const QList<Record> &records,
               const std::optional<QString> &actionName = std::nullopt, bool registersUndo = true)
    {
        if (registersUndo)
            m_kind.apply(records, actionName);
        else
            m_kind.applyWithoutUndo(records);
    }
    // A changed record from its card, under the card's action name.
    void update(const Record &record, const std::optional<QString> &actionName,
                bool registersUndo = true)
    {
        m_kind.replace(record, actionName, registersUndo);
    }
    // A step of a drag: the card moves within the band, the multi-selection follows; the
    // record stays. Its end stores the card's place under the move's name.
    void moveView(View &view, Point proposedOrigin) { m_kind.drag(view, proposedOrigin); }
    void commitMove(View &view) { m_kind.commitMove(view, m_names.move); }
    // A corner resize ended: the body's corner and the new scale, for the kinds that scale.
    void commitResize(View &view, double scale) requires requires(Record &record)
    {
        record.scale = 1.0;
    }
    {
        m_kind.commitScale(view, scale, m_names.resize);
    }
    // The card's own delete, and the Delete key's, false when no card of the kind is
    // selected: both under the removal's name.
    void deleteCard(View &view) { m_kind.remove(view.objectID(), m_names.remove); }
    bool deleteSelected() { return m_kind.removeSelected(m_names.remove); }
    void redrawViews() const { m_kind.redrawViews(); }

protected:
    CardKindHosting(FloatingObjectHost &host, ActionNames names);
    ~CardKindHosting() = default;

    // Makes the hosting a child of its slot's lifetime, so it lives as long as the kind, and
    // gives the slot the hosting's views, laid out by its frameFor from the start.
    void installViews(Hosting *hosting, View *(Hosting::*makeView)(const Record &))
    {
        hosting->setParent(m_kind.lifetime());
        m_kind.installViews(
            hosting,
            [hosting, makeView](const Record &record) {
                View *view = (hosting->*makeView)(record);
                view->setFrame(hosting->frameFor(record));
                return view;
            },
            [hosting](const Record &record) { return hosting->frameFor(record); },
            [this] { return deleteSelected(); });
    }

    Kind m_kind;

private:
    static FloatingKind kind();

    ActionNames m_names;
};
