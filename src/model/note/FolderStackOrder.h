#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

struct NoteRecord;

// The order a folder's notes take when the folder opens as one stack, the library's order:
// sorted by hand with a manual order for the folder, the notes it lists come first in its
// order and the rest follow newest modified first; otherwise every note newest modified first.
// Notes with equal keys keep the order given.
namespace FolderStackOrder {

QList<QUuid> ordered(const QList<NoteRecord> &notes, bool sortedByHand,
                     const QList<QUuid> &manualOrder);

} // namespace FolderStackOrder
