/*
 * Forwards a test slot's calls to the host's own slot for one kind. The constructor looks that
 * slot up once and keeps only references, so the host and its slot must both outlive the test
 * slot.
 */
#include "TestKindSlot.h"

#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/host/FloatingHostReach.h"

TestKindSlotBase::TestKindSlotBase(FloatingObjectHost &host, FloatingKind kind)
    : m_host(host), m_slot(floatingKindSlot(host, kind))
{}

QList<FloatingObjectView *> TestKindSlotBase::liveViews() const
{
    return m_slot.liveViews();
}

bool TestKindSlotBase::isEmpty() const
{
    return m_slot.isEmpty();
}

std::optional<QUuid> TestKindSlotBase::selectedID() const
{
    return m_slot.selectedID();
}

void TestKindSlotBase::setSelectedID(const std::optional<QUuid> &id)
{
    m_slot.setSelectedID(id);
}

void TestKindSlotBase::reconcile()
{
    m_slot.reconcile();
}

FloatingObjectView *TestKindSlotBase::liveView(const QUuid &id) const
{
    return m_slot.liveView(id);
}
