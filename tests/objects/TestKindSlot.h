#pragma once

#include "objects/hosting/slots/FloatingRecords.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

enum class FloatingKind;
class FloatingKindSlotBase;
class FloatingObjectHost;
class FloatingObjectView;
template<class Record> FloatingKind floatingKindOf();

// What a test slot asks of the kind's slot as the host sees every kind, out of line
// (TestKindSlot.cpp) so that tests holding one include neither the slot classes nor the host.
class TestKindSlotBase
{
public:
    QList<FloatingObjectView *> liveViews() const;
    bool isEmpty() const;
    std::optional<QUuid> selectedID() const;
    void setSelectedID(const std::optional<QUuid> &id);
    void reconcile();

protected:
    TestKindSlotBase(FloatingObjectHost &host, FloatingKind kind);
    FloatingObjectView *liveView(const QUuid &id) const;

    FloatingObjectHost &m_host;

private:
    FloatingKindSlotBase &m_slot;
};

// One kind's slot on a note as tests drive it: its records by record type alone, its views,
// selection and reconcile through the slot as the host sees every kind.
template<class Record, class View> class TestKindSlot : public TestKindSlotBase
{
public:
    explicit TestKindSlot(FloatingObjectHost &host)
        : TestKindSlotBase(host, floatingKindOf<Record>())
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
    View *view(const QUuid &id) const { return static_cast<View *>(liveView(id)); }
};

template<class Record, class View> class FloatingKindSlot;
template<class Slot> struct TestKindSlotFor;
template<class Record, class View> struct TestKindSlotFor<FloatingKindSlot<Record, View>>
{
    using type = TestKindSlot<Record, View>;
};
// The test slot of a hosting's slot type: TestKindSlotOf<ClickerHosting::Slot>.
template<class Slot> using TestKindSlotOf = typename TestKindSlotFor<Slot>::type;
