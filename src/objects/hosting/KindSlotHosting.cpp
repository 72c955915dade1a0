/*
 * Sends a selection through the object host together with the kind, but reads the selected id and
 * live views straight from the slot.
 */
#include "objects/hosting/KindSlotHosting.h"

#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"

void KindSlotHostingBase::select(const std::optional<QUuid> &id)
{
    m_host.select(m_kind, id);
}

std::optional<QUuid> KindSlotHostingBase::selectedID() const
{
    return m_slotBase.selectedID();
}

FloatingObjectView *KindSlotHostingBase::liveObjectView(const QUuid &id) const
{
    return m_slotBase.liveView(id);
}
