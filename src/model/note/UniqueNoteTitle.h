#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

struct NoteRecord;

// The title to store for a note so that no two notes share one, ignoring case and the white
// space around them: the proposal trimmed, numbered from 2 on a clash ("Idea 2"). A blank
// proposal comes back unchanged, and the note's own stored title never clashes.
QString uniqueNoteTitle(const QString &proposed, const QUuid &noteID,
                        const QList<NoteRecord> &notes);
