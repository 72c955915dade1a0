#pragma once

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

// What one export made of a note's attachment files: the names written in candidate order, the
// name each attachment got, and how many could not be exported.
struct ExportedAttachments
{
    QStringList names;
    QHash<QUuid, QString> nameByID;
    qint64 missingCount = 0;
};
