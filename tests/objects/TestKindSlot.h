#pragma once

#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingRecordSlot.h"

// One kind's slot on a note as tests drive it: its records through the kind-blind record slot,
// its views, selection and reconcile through the slot as the host sees every kind. Tests that
// hold one need not compile the slot template.
template<class Record, class View> class TestKindSlot
{
public:
    explicit TestKindSlot(FloatingObjectHost &host)
        : m_records(host.recordSlot<Record>()), m_slot(host.slot(floatingKindOf<Record>()))
    {}

    const QList<Record> &records() const { return m_records.records(); }
    const Record *record(const QUuid &id) const { return m_records.record(id); }
    void reload(const QList<Record> &records) { m_records.reload(records); }
    void apply(const QList<Record> &records,
               const std::optional<QString> &actionName = std::nullopt)
    {
        m_records.apply(records, actionName);
    }

    View *view(const QUuid &id) const { return static_cast<View *>(m_slot.liveView(id)); }
    QList<FloatingObjectView *> liveViews() const { return m_slot.liveViews(); }
    bool isEmpty() const { return m_slot.isEmpty(); }
    std::optional<QUuid> selectedID() const { return m_slot.selectedID(); }
    void setSelectedID(const std::optional<QUuid> &id) { m_slot.setSelectedID(id); }
    void reconcile() { m_slot.reconcile(); }

private:
    FloatingRecordSlot<Record> &m_records;
    FloatingKindSlotBase &m_slot;
};

template<class Slot> struct TestKindSlotFor;
template<class Record, class View> struct TestKindSlotFor<FloatingKindSlot<Record, View>>
{
    using type = TestKindSlot<Record, View>;
};
// The test slot of a hosting's slot type: TestKindSlotOf<ClickerHosting::Slot>.
template<class Slot> using TestKindSlotOf = typename TestKindSlotFor<Slot>::type;
