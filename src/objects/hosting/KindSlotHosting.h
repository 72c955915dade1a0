#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

enum class FloatingKind;
class FloatingKindSlotBase;
class FloatingObjectHost;
class FloatingObjectView;
template<class Record, class View> class FloatingKindSlot;
template<class Record> class FloatingRecordSlot;

// The part of every hosting that is the same for all kinds: the note's object host, the kind's
// slot as the host sees it, and the selection of the kind's objects; out of the template, so
// the hostings' headers need know neither the host nor the slot.
class KindSlotHostingBase : public QObject
{
public:
    // Selects one object of the kind on the note, or none.
    void select(const std::optional<QUuid> &id);
    // The selected object of the kind, if any.
    std::optional<QUuid> selectedID() const;
    // The slot as the host sees every kind (its live views, whether it holds any object).
    FloatingKindSlotBase &slotBase() const { return m_slotBase; }

protected:
    KindSlotHostingBase(FloatingObjectHost &host, FloatingKindSlotBase &slot, FloatingKind kind,
                        QObject *parent)
        : QObject(parent), m_host(host), m_slotBase(slot), m_kind(kind)
    {}

    // The slot's live view of the object.
    FloatingObjectView *liveObjectView(const QUuid &id) const;

    FloatingObjectHost &m_host;

private:
    FloatingKindSlotBase &m_slotBase;
    FloatingKind m_kind;
};

// What every kind's hosting on a note's text view starts from: the note's object host and the
// kind's slot, whose lifetime it shares unless given another parent, with the slot's views, the
// selection and the apply that makes each change one named undo step. The kind adds its views,
// its frames and its operations. The slot and its bases are only named here: code that reads
// the records or applies a list includes FloatingRecordSlot.h, and code that calls into the
// slot itself (the kind's own sources) FloatingKindSlot.h, so the kind's includers need not
// compile the templates.
template<class Record, class View> class KindSlotHosting : public KindSlotHostingBase
{
public:
    using Slot = FloatingKindSlot<Record, View>;

    Slot &slot() const { return m_slot; }
    View *view(const QUuid &id) const { return static_cast<View *>(liveObjectView(id)); }
    const QList<Record> &records() const { return m_recordSlot.records(); }
    const Record *record(const QUuid &id) const { return m_recordSlot.record(id); }

    void apply(const QList<Record> &records,
               const std::optional<QString> &actionName = std::nullopt)
    {
        m_recordSlot.apply(records, actionName);
    }

protected:
    KindSlotHosting(FloatingObjectHost &host, Slot &slot, QObject *parent = nullptr)
        : KindSlotHostingBase(host, slot, slot.kind(), parent ? parent : slot.lifetime()),
          m_slot(slot), m_recordSlot(slot)
    {}

    // The Delete key's step: `remove` takes the selected object's id; false when none of the
    // kind is selected.
    template<class Remove> bool deleteSelectedBy(Remove &&remove)
    {
        const std::optional<QUuid> selected = m_slot.selectedRecordID();
        if (selected)
            remove(*selected);
        return selected.has_value();
    }

    Slot &m_slot;

private:
    FloatingRecordSlot<Record> &m_recordSlot;
};
