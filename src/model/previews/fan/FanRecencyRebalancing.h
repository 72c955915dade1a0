#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class FolderFilter;
struct NoteFolder;
struct NotePreview;

// The fan's order around its most recent note: the notes a folder filter shows open the list,
// balanced around the centre note with the next most recent beside it and the older ones to
// the right; the notes it hides follow in their order.
namespace FanRecencyRebalancing {

struct Rebalanced
{
    QList<NotePreview> notes;
    // Where the centre stands among the shown notes: 0, 1 or 2.
    int centerPosition = 0;
};

// `recencyOrderIDs` is most recent first; identifiers in it that name no shown note are
// skipped, and shown notes it lacks follow it in their list order. The centre is `focusID`
// when the filter shows it, else the most recent shown note. None when the filter shows no
// note.
std::optional<Rebalanced> rebalanced(const QList<NotePreview> &notes,
                                     const QList<NoteFolder> &folders,
                                     const QList<QUuid> &recencyOrderIDs,
                                     const std::optional<QUuid> &focusID,
                                     const FolderFilter &filter);

} // namespace FanRecencyRebalancing
