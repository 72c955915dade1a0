#pragma once

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"

#include <QtCore/QList>
#include <QtCore/QString>

// `count` library notes titled "`titleStem` N", each a paragraph `line` repeated `minRepeats`
// to `minRepeats + spread - 1` times, edited a minute apart, newest first.
inline QList<NoteRecord> benchLibraryNotes(int count, const QString &titleStem,
                                           const QString &line, int minRepeats, int spread)
{
    QList<NoteRecord> notes;
    notes.reserve(count);
    for (int index = 0; index < count; ++index) {
        NoteRecord note;
        note.id = Identifier::make();
        note.title = titleStem + u' ' + QString::number(index);
        note.text = line.repeated(minRepeats + index % spread);
        note.modifiedAt = Date(700000000 - index * 60);
        note.contentEditedAt = note.modifiedAt;
        notes.append(note);
    }
    return notes;
}
