#include "objects/hosting/KindSlotHosting.h"

#include "objects/hosting/FloatingObjectHost.h"

void selectFloatingObject(FloatingObjectHost &host, FloatingKind kind,
                          const std::optional<QUuid> &id)
{
    host.select(kind, id);
}
