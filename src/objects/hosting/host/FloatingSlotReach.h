#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

enum class FloatingKind;
class FloatingKindSlotBase;
class FloatingObjectView;

// What code beyond the kinds asks of one kind's slot, as FloatingKindSlotBase's members of the
// same names answer. Out of the class, so those callers need not include it (the definitions
// are in FloatingHostReach.cpp).
FloatingKind floatingSlotKind(const FloatingKindSlotBase &slot);
QList<QUuid> floatingRecordIDs(const FloatingKindSlotBase &slot);
// Whether the slot holds neither records nor views.
bool floatingSlotIsEmpty(const FloatingKindSlotBase &slot);
FloatingObjectView *liveFloatingView(const FloatingKindSlotBase &slot, const QUuid &id);
// The slot's live views in the order they were made.
QList<FloatingObjectView *> liveFloatingViews(const FloatingKindSlotBase &slot);
// Runs the kind's reconcile again with its current records.
void reconcileFloatingSlot(FloatingKindSlotBase &slot);
