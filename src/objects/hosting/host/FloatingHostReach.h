#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtCore/QVarLengthArray>
#include <functional>
#include <optional>
#include <utility>

enum class FloatingKind;
enum class StickyColor : quint8;
class FloatingKindSlotBase;
class FloatingObjectHost;
class FloatingObjectView;
class MirvoTextView;
struct NoteRecord;
// The kind of a record type (FloatingKindTraits.h), for finding its slot.
template<class Record> FloatingKind floatingKindOf();

// What code beyond the host asks of a note's objects: the selection, the live views and the
// kinds' slots, as FloatingObjectHost's members of the same names answer. Out of the class, so
// those callers need not include it.
void selectFloatingObject(FloatingObjectHost &host, FloatingKind kind,
                          const std::optional<QUuid> &id);
std::optional<std::pair<FloatingKind, QUuid>>
selectedFloatingObject(const FloatingObjectHost &host);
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

// The colour of the note last loaded; kinds that draw in the note's colours pick from it.
std::optional<StickyColor> floatingNoteColor(const FloatingObjectHost &host);
// Shows the footnote an object carries in its balloon.
void openFloatingFootnoteBalloon(FloatingObjectHost &host, const QUuid &footnoteID);
// The text wraps around the views' frames as they are now; the text view grows to hold the
// lowest object.
void updateFloatingWrap(FloatingObjectHost &host);
void updateFloatingHeight(FloatingObjectHost &host);
// Every kind lays its views out again when the text column's width changed.
void floatingLayoutWidthMayHaveChanged(FloatingObjectHost &host);

// Every kind's list from the note, and every kind's reconcile run again with its records.
void loadFloatingObjects(FloatingObjectHost &host, const NoteRecord &record);
void reconcileFloatingObjects(FloatingObjectHost &host);
// Every live view shows itself as an export draws it; the step returned gives back the
// selection.
std::function<void()> enterFloatingExportLook(FloatingObjectHost &host);
