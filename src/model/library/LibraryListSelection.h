#pragma once

#include "model/library/LibraryClickModifiers.h"
#include "model/library/LibrarySelectionState.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// How clicks and arrow keys change the selection of a library list of `ids` (display order).
namespace LibraryListSelection {

// A click on `id`: a toggle in select mode or with command, a range extension with shift,
// else a plain click (which keeps a multi-selection the note is part of).
LibrarySelectionState clicked(const LibrarySelectionState &state, const QList<QUuid> &ids,
                              const QUuid &id, LibraryClickModifiers modifiers, bool selectMode);

struct Move
{
    LibrarySelectionState state;
    qsizetype targetIndex = -1;
};
// An Up (-1) or Down (+1) press, extending with shift; none on an empty list.
std::optional<Move> moved(const LibrarySelectionState &state, const QList<QUuid> &ids, int delta,
                          bool extend);

// Every note selected, the anchor on the last; none on an empty list.
std::optional<LibrarySelectionState> all(const QList<QUuid> &ids);

// The notes a double-click on `id` opens, in display order.
QList<QUuid> opened(const QSet<QUuid> &selection, const QList<QUuid> &ids, const QUuid &id);
// The notes a context menu or drag started on `id` acts on, in display order.
QList<QUuid> actedOn(const QSet<QUuid> &selection, const QList<QUuid> &ids, const QUuid &id);

} // namespace LibraryListSelection
