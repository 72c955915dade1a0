#pragma once

#include "model/previews/NotePreview.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

// Numbered note cards for the Full Picture's tests: note n's identifier is `fanTestID(n)`.
inline QUuid fanTestID(int n)
{
    return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// The number of an identifier made by `fanTestID`.
inline int fanTestNumber(const QUuid &id)
{
    return int(id.data1);
}

inline NotePreview fanTestNote(int n, const QString &title = {}, const QSet<QUuid> &folderIDs = {})
{
    NotePreview note;
    note.id = fanTestID(n);
    note.title = title.isEmpty() ? QStringLiteral("note %1").arg(n) : title;
    note.folderIDs = folderIDs;
    return note;
}

// Notes 1 to `count`.
inline QList<NotePreview> fanTestNotes(int count)
{
    QList<NotePreview> made;
    for (int n = 1; n <= count; ++n)
        made.append(fanTestNote(n));
    return made;
}
