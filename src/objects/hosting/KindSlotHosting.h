#pragma once

#include "objects/hosting/FloatingKindSlot.h"

#include <QtCore/QObject>
#include <optional>

class FloatingObjectHost;

// Selects one object of the kind on the note, or none; out of the template, so the hostings'
// headers need not know the host.
void selectFloatingObject(FloatingObjectHost &host, FloatingKind kind,
                          const std::optional<QUuid> &id);

// What every kind's hosting on a note's text view starts from: the note's object host and the
// kind's slot, whose lifetime it shares unless given another parent, with the slot's views, the
// selection and the apply that makes each change one named undo step. The kind adds its views,
// its frames and its operations.
template<class Record, class View> class KindSlotHosting : public QObject
{
public:
    using Slot = FloatingKindSlot<Record, View>;

    Slot &slot() const { return m_slot; }
    View *view(const QUuid &id) const { return m_slot.view(id); }

    void select(const std::optional<QUuid> &id)
    {
        selectFloatingObject(m_host, m_slot.traits().kind, id);
    }
    void apply(const QList<Record> &records,
               const std::optional<QString> &actionName = std::nullopt)
    {
        m_slot.apply(records, actionName);
    }

protected:
    KindSlotHosting(FloatingObjectHost &host, Slot &slot, QObject *parent = nullptr)
        : QObject(parent ? parent : slot.lifetime()), m_host(host), m_slot(slot)
    {}

    FloatingObjectHost &m_host;
    Slot &m_slot;
};
