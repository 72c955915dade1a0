#include "store/cloud/UntitledTitleClashes.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/NewNoteDefaults.h"

#include <QtCore/QHash>
#include <algorithm>

namespace UntitledTitleClashes {

QList<QUuid> notesToRenumber(const QList<NoteRecord> &notes, const QSet<QUuid> &arrived)
{
    const auto counts = [](const NoteRecord &note) {
        return !note.isLocked && NewNoteDefaults::isGivenUntitledTitle(note.title);
    };
    // Per title, the least identifier the pull brought with it and the least one here already.
    QHash<QString, QString> leastArrived;
    QHash<QString, std::pair<QString, QUuid>> leastHere;
    for (const NoteRecord &note : notes) {
        if (!counts(note))
            continue;
        const QString id = Identifier::text(note.id);
        if (arrived.contains(note.id)) {
            const auto held = leastArrived.find(note.title);
            if (held == leastArrived.end())
                leastArrived.insert(note.title, id);
            else if (id < *held)
                *held = id;
        } else {
            const auto held = leastHere.find(note.title);
            if (held == leastHere.end())
                leastHere.insert(note.title, {id, note.id});
            else if (id < held->first)
                *held = {id, note.id};
        }
    }
    // A greater note here that already clashed with a lesser one here waits for its own maker.
    QList<std::pair<QString, QUuid>> renumbered;
    for (auto here = leastHere.cbegin(); here != leastHere.cend(); ++here)
        if (const auto brought = leastArrived.constFind(here.key());
            brought != leastArrived.cend() && *brought < here->first)
            renumbered.append(*here);
    std::sort(renumbered.begin(), renumbered.end());
    QList<QUuid> ids;
    for (const auto &[text, id] : std::as_const(renumbered))
        ids.append(id);
    return ids;
}

} // namespace UntitledTitleClashes
