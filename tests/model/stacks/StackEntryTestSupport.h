#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

// Fixed note and stack ids that read well in expectations.
inline QUuid testID(int n)
{
    return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

inline StackPersistenceFile::Entry stackEntry(const QUuid &id, const QList<QUuid> &members)
{
    StackPersistenceFile::Entry entry;
    entry.id = id;
    entry.orderedNoteIDs = members;
    return entry;
}

// Four notes, as the tests name them.
inline const QUuid A = testID(1), B = testID(2), C = testID(3), D = testID(4);
