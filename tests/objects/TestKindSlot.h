#pragma once

#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/slots/FloatingRecords.h"

// One kind's slot on a note as tests drive it: its records by record type alone, its views,
// selection and reconcile through the slot as the host sees every kind. Tests that hold one
// need not compile the slot template nor include the host.
template<class Record, class View> class TestKindSlot
{
public:
    explicit TestKindSlot(FloatingObjectHost &host)
        : m_host(host), m_slot(floatingKindSlot(host, floatingKindOf<Record>()))
    {}

    const QList<Record> &records() const { return FloatingRecords<Record>::of(m_host); }
    const Record *record(const QUuid &id) const
    {
        for (const Record &r : records())
            if (r.id == id)
                return &r;
        return nullptr;
    }
    void reload(const QList<Record> &records) { FloatingRecords<Record>::reload(m_host, records); }
    void apply(const QList<Record> &records,
               const std::optional<QString> &actionName = std::nullopt)
    {
        FloatingRecords<Record>::apply(m_host, records, actionName);
    }
    View *view(const QUuid &id) const { return static_cast<View *>(m_slot.liveView(id)); }
    QList<FloatingObjectView *> liveViews() const { return m_slot.liveViews(); }
    bool isEmpty() const { return m_slot.isEmpty(); }
    std::optional<QUuid> selectedID() const { return m_slot.selectedID(); }
    void setSelectedID(const std::optional<QUuid> &id) { m_slot.setSelectedID(id); }
    void reconcile() { m_slot.reconcile(); }

private:
    FloatingObjectHost &m_host;
    FloatingKindSlotBase &m_slot;
};

template<class Record, class View> class FloatingKindSlot;
template<class Slot> struct TestKindSlotFor;
template<class Record, class View> struct TestKindSlotFor<FloatingKindSlot<Record, View>>
{
    using type = TestKindSlot<Record, View>;
};
// The test slot of a hosting's slot type: TestKindSlotOf<ClickerHosting::Slot>.
template<class Slot> using TestKindSlotOf = typename TestKindSlotFor<Slot>::type;
