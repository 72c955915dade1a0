/*
 * Passes each call straight to one member of the host and keeps no state of its own. Some names
 * differ on the two sides: the wrap update reaches the host's exclusion paths, and loading and
 * reconciling reach loadFrom and reconcileAll, which act on every kind at once.
 */
#include "objects/hosting/host/FloatingLayoutReach.h"

#include "objects/hosting/FloatingObjectHost.h"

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

void updateFloatingHeight(FloatingObjectHost &host)
{
    host.updateFloatingContentHeight();
}

void floatingLayoutWidthMayHaveChanged(FloatingObjectHost &host)
{
    host.layoutWidthMayHaveChanged();
}

void loadFloatingObjects(FloatingObjectHost &host, const NoteRecord &record)
{
    host.loadFrom(record);
}

void reconcileFloatingObjects(FloatingObjectHost &host)
{
    host.reconcileAll();
}

std::function<void()> enterFloatingExportLook(FloatingObjectHost &host)
{
    return host.enterExportLook();
}
