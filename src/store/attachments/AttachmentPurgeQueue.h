#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QUuid>

// Attachment files whose removal is deferred (an undo may still want them). Until drained,
// every file listed here counts as referenced.
struct AttachmentPurgeQueue
{
    struct Entry
    {
        QString fileExtension;
        QUuid noteID;

        bool operator==(const Entry &) const = default;
    };

    QHash<QUuid, Entry> pending;
};
