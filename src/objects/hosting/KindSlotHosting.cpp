#include "objects/hosting/KindSlotHosting.h"

#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"

void KindSlotHostingBase::select(const std::optional<QUuid> &id)
{
    m_host.select(m_kind, id);
}

FloatingObjectView *liveFloatingView(const FloatingKindSlotBase &slot, const QUuid &id)
{
    return slot.liveView(id);
}
