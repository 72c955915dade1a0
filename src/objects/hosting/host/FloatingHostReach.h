#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtCore/QVarLengthArray>
#include <optional>
#include <utility>

enum class FloatingKind;
class FloatingKindSlotBase;
class FloatingObjectHost;
class FloatingObjectView;
class MirvoTextView;
// The kind of a record type (FloatingKindTraits.h), for finding its slot.
template<class Record> FloatingKind floatingKindOf();

// What code beyond the host asks of a note's objects: the selection, the live views and the
// kinds' slots, as FloatingObjectHost's members of the same names answer. Out of the class, so
// those callers need not include it; what they ask of the layout is in FloatingLayoutReach.h.
void selectFloatingObject(FloatingObjectHost &host, FloatingKind kind,
                          const std::optional<QUuid> &id);
std::optional<std::pair<FloatingKind, QUuid>>
selectedFloatingObject(const FloatingObjectHost &host);
// Every view shows again whether it is selected (after the multi-selection changed).
void refreshFloatingSelectedStates(FloatingObjectHost &host);
// Ends every single selection (the host's deselectAll); the view's own selection ends more
// (editor/floating/FloatingSelectionReach.h).
void endSingleFloatingSelections(FloatingObjectHost &host);
// The kinds' single-object delete rules; true when one used the key.
bool deleteSelectedFloatingObject(FloatingObjectHost &host);

FloatingObjectView *liveFloatingView(const FloatingObjectHost &host, const QUuid &id);
QList<FloatingObjectView *> liveFloatingViews(const FloatingObjectHost &host);

// The kind's slot, installed now if it was not yet; installedFloatingSlot gives none instead.
FloatingKindSlotBase &floatingKindSlot(const FloatingObjectHost &host, FloatingKind kind);
FloatingKindSlotBase *installedFloatingSlot(const FloatingObjectHost &host, FloatingKind kind);
// The installed slots in kind order, with room for every kind without an allocation
// (FloatingObjectHost::InstalledSlots).
using InstalledFloatingSlots = QVarLengthArray<FloatingKindSlotBase *, 24>;
InstalledFloatingSlots installedFloatingSlots(const FloatingObjectHost &host);

// The text view the objects float in.
MirvoTextView &floatingTextView(const FloatingObjectHost &host);
