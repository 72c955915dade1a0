#include "objects/hosting/KindSlotHosting.h"

#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"

void selectFloatingObject(FloatingObjectHost &host, FloatingKind kind,
                          const std::optional<QUuid> &id)
{
    host.select(kind, id);
}

FloatingObjectView *liveFloatingView(const FloatingKindSlotBase &slot, const QUuid &id)
{
    return slot.liveView(id);
}
