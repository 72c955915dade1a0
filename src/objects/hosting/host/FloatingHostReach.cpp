#include "objects/hosting/host/FloatingHostReach.h"

#include "objects/hosting/FloatingObjectHost.h"

#include <type_traits>

static_assert(std::is_same_v<InstalledFloatingSlots, FloatingObjectHost::InstalledSlots>);

void selectFloatingObject(FloatingObjectHost &host, FloatingKind kind,
                          const std::optional<QUuid> &id)
{
    host.select(kind, id);
}

std::optional<std::pair<FloatingKind, QUuid>> selectedFloatingObject(const FloatingObjectHost &host)
{
    return host.selectedObject();
}

void endSingleFloatingSelections(FloatingObjectHost &host)
{
    host.deselectAll();
}

bool deleteSelectedFloatingObject(FloatingObjectHost &host)
{
    return host.deleteSelectedFloatingObject();
}

FloatingObjectView *liveFloatingView(const FloatingObjectHost &host, const QUuid &id)
{
    return host.liveView(id);
}

QList<FloatingObjectView *> liveFloatingViews(const FloatingObjectHost &host)
{
    return host.liveViews();
}

FloatingKindSlotBase &floatingKindSlot(const FloatingObjectHost &host, FloatingKind kind)
{
    return host.slot(kind);
}

FloatingKindSlotBase *installedFloatingSlot(const FloatingObjectHost &host, FloatingKind kind)
{
    return host.installedSlot(kind);
}

InstalledFloatingSlots installedFloatingSlots(const FloatingObjectHost &host)
{
    return host.installedSlots();
}

MirvoTextView &floatingTextView(const FloatingObjectHost &host)
{
    return host.textView();
}

void refreshFloatingSelectedStates(FloatingObjectHost &host)
{
    host.refreshSelectedStates();
}
