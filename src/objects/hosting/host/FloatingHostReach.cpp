#include "objects/hosting/host/FloatingHostReach.h"

#include "objects/hosting/FloatingObjectHost.h"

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

std::optional<StickyColor> floatingNoteColor(const FloatingObjectHost &host)
{
    return host.noteColor();
}

void openFloatingFootnoteBalloon(FloatingObjectHost &host, const QUuid &footnoteID)
{
    host.openFootnoteBalloon(footnoteID);
}

void updateFloatingWrap(FloatingObjectHost &host)
{
    host.updateFloatingExclusionPaths();
}
