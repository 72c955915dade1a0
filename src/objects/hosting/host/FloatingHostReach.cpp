/*
 * Offers the object host and its slots as free functions. Nearly all are single calls that add no
 * check or state, so the called method's own rules apply unchanged. The two multi-drag functions
 * differ: they first test whether their hook is set. The functions that take a handler move it
 * into the host, which holds it from then on.
 */
#include "objects/hosting/host/FloatingHostReach.h"

#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/host/FloatingInsertionReach.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/host/FloatingSlotReach.h"

#include <type_traits>

// The alias is declared apart from the host's own type; the build stops here if the two ever
// differ, since installedFloatingSlots returns one as the other.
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

// This is the host's half of a deselection: FloatingSelection::deselectAllFloatingObjects clears
// its members and select-all flag before it makes the same call.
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

// Asking for a slot installs the kind if needed, so there is one to refer to. Use
// installedFloatingSlot to look without that effect; it gives null for a kind not installed.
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

// What FloatingSlotReach.h declares.
FloatingKind floatingSlotKind(const FloatingKindSlotBase &slot)
{
    return slot.kind();
}

QList<QUuid> floatingRecordIDs(const FloatingKindSlotBase &slot)
{
    return slot.recordIDs();
}

bool floatingSlotIsEmpty(const FloatingKindSlotBase &slot)
{
    return slot.isEmpty();
}

// Looks in one kind's slot only, while the overload taking the host finds an object of whatever
// kind.
FloatingObjectView *liveFloatingView(const FloatingKindSlotBase &slot, const QUuid &id)
{
    return slot.liveView(id);
}

QList<FloatingObjectView *> liveFloatingViews(const FloatingKindSlotBase &slot)
{
    return slot.liveViews();
}

void reconcileFloatingSlot(FloatingKindSlotBase &slot)
{
    slot.reconcile();
}

// What FloatingLayoutReach.h declares.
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

void continueFloatingMultiDrag(FloatingObjectHost &host, const QUuid &dragged)
{
    // The hook is empty until FloatingSelection::install sets it, and calling an empty
    // std::function throws.
    if (host.continueMultiDrag)
        host.continueMultiDrag(dragged);
}

bool endFloatingMultiDrag(FloatingObjectHost &host, const QUuid &dragged)
{
    // A missing hook gives false, the same answer as for an object that led no multi-drag.
    return host.endMultiDrag && host.endMultiDrag(dragged);
}

void floatingLayoutWidthMayHaveChanged(FloatingObjectHost &host)
{
    host.layoutWidthMayHaveChanged();
}

void setFloatingNoteReferenceOpener(FloatingObjectHost &host,
                                    std::function<void(const QUuid &noteID)> open)
{
    // This replaces any earlier handler; passing an empty function removes it.
    host.noteReferenceOpenHandler = std::move(open);
}

void setFloatingNoteReferenceInfoResolver(
    FloatingObjectHost &host,
    std::function<std::optional<FloatingNoteReferenceInfo>(const QUuid &noteID)> resolve)
{
    host.noteReferenceInfoResolver = std::move(resolve);
}

void loadFloatingObjects(FloatingObjectHost &host, const NoteRecord &record)
{
    host.loadFrom(record);
}

void setFloatingRecordMutationHandler(
    FloatingObjectHost &host,
    std::function<void(const std::function<void(NoteRecord &)> &mutation)> handler)
{
    host.setRecordMutationHandler(std::move(handler));
}

void setFloatingForegroundHex(FloatingObjectHost &host, const std::optional<QString> &hex)
{
    host.setForegroundHex(hex);
}

void reconcileFloatingObjects(FloatingObjectHost &host)
{
    host.reconcileAll();
}

// The function is handed back without being run, so the caller decides when to call it.
std::function<void()> enterFloatingExportLook(FloatingObjectHost &host)
{
    return host.enterExportLook();
}

// A reference comes back, so copy the value if it must outlast a later setFloatingForegroundHex.
const std::optional<QString> &floatingForegroundHex(const FloatingObjectHost &host)
{
    return host.foregroundHex();
}

FloatingFootnotes &floatingFootnotes(const FloatingObjectHost &host)
{
    return host.footnotes();
}

// The result can go straight to inFloatingUndoGroup, which accepts null and then runs its work
// ungrouped.
NoteUndo *floatingUndo(const FloatingObjectHost &host)
{
    return host.undoManager();
}

// What FloatingInsertionReach.h declares.

Point fallbackFloatingInsertionOrigin(const FloatingObjectHost &host, Size size)
{
    return host.fallbackInsertionOrigin(size);
}

Point freeFloatingInsertionOrigin(const FloatingObjectHost &host, Size size, Point fallback)
{
    return host.freeInsertionOrigin(size, fallback);
}

// The point comes before the size here, whereas freeFloatingInsertionOrigin takes the size first.
Point freeFloatingInsertionOriginNear(const FloatingObjectHost &host, Point preferred, Size size)
{
    return host.freeInsertionOriginNear(preferred, size);
}
