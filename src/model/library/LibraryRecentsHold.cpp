/*
 * Freezes the order of a listing by remembering its note identifiers between calls. The first
 * listing while the library is active stores them; later ones put newcomers in front of the stored
 * order and store the result again. Only identifiers are kept, so the records returned come from
 * the list passed in and show current content. An inactive library or a release empties the
 * memory, and the next active listing starts over.
 */
#include "model/library/LibraryRecentsHold.h"

#include "model/note/record/NoteRecord.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>

LibraryRecentsHold::LibraryRecentsHold(LibraryIsActive libraryIsActive)
    : m_libraryIsActive(std::move(libraryIsActive))
{}

LibraryRecentsHold &LibraryRecentsHold::shared()
{
    // Until the shell says how to recognise the library window, it never counts as active.
    static LibraryRecentsHold hold([] { return false; });
    return hold;
}

void LibraryRecentsHold::setLibraryIsActive(LibraryIsActive libraryIsActive)
{
    m_libraryIsActive = std::move(libraryIsActive);
}

QList<NoteRecord> LibraryRecentsHold::apply(const QList<NoteRecord> &notes, qsizetype limit)
{
    // QList::first needs a count between 0 and the size, hence the clamp for short lists and
    // negative limits.
    const QList<NoteRecord> top = notes.first(std::clamp<qsizetype>(limit, 0, notes.size()));
    if (!m_libraryIsActive || !m_libraryIsActive()) {
        release();
        return top;
    }
    if (!m_frozenIDs) {
        QList<QUuid> ids;
        ids.reserve(top.size());
        for (const NoteRecord &note : top)
            ids.append(note.id);
        m_frozenIDs = std::move(ids);
        return top;
    }

    // With A, B, C held and a limit of 3, the input D, B, A, C gives D, A, B, C: D is new in the
    // top three, and the held notes keep their order although C is now fourth.
    const QSet<QUuid> held(m_frozenIDs->cbegin(), m_frozenIDs->cend());
    QList<NoteRecord> result;
    for (const NoteRecord &note : top) {
        if (!held.contains(note.id))
            result.append(note);
    }
    QHash<QUuid, qsizetype> candidateIndex;
    candidateIndex.reserve(notes.size());
    for (qsizetype index = notes.size() - 1; index >= 0; --index)
        candidateIndex.insert(notes.at(index).id, index); // the first of a duplicate wins
    for (const QUuid &id : std::as_const(*m_frozenIDs)) {
        const auto found = candidateIndex.constFind(id);
        // A held note that is no longer in `notes` drops out here, and its identifier goes with
        // it.
        if (found != candidateIndex.cend())
            result.append(notes.at(*found));
    }

    QList<QUuid> ids;
    ids.reserve(result.size());
    for (const NoteRecord &note : std::as_const(result))
        ids.append(note.id);
    m_frozenIDs = std::move(ids);
    return result;
}

void LibraryRecentsHold::release()
{
    m_frozenIDs.reset();
}
