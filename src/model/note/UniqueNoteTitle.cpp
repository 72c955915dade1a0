/*
 * Collects the other notes' titles, trimmed and in lower case, then tests the proposal and its
 * numbered forms against them.
 */
#include "model/note/UniqueNoteTitle.h"

#include "model/note/record/NoteRecord.h"

#include <QtCore/QSet>

QString uniqueNoteTitle(const QString &proposed, const QUuid &noteID,
                        const QList<NoteRecord> &notes)
{
    const QString trimmed = proposed.trimmed();
    if (trimmed.isEmpty())
        return proposed;
    // QString::toLower maps by Unicode alone, whatever the user's locale.
    QSet<QString> taken;
    for (const NoteRecord &note : notes) {
        if (note.id != noteID)
            taken.insert(note.title.trimmed().toLower());
    }
    if (!taken.contains(trimmed.toLower()))
        return trimmed;
    // With "Idea" and "idea 2" taken, "Idea" becomes "Idea 3". The set is finite, so a free number
    // turns up.
    for (qint64 n = 2;; ++n) {
        const QString numbered = trimmed + u' ' + QString::number(n);
        if (!taken.contains(numbered.toLower()))
            return numbered;
    }
}
