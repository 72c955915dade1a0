#pragma once

#include "model/values/Date.h"
#include "model/values/Json.h"

#include <QtCore/QUuid>

// A file shown as a chip in the flow of the note's text. The chip in the stored rich text is
// tied to this record by `id`, which also names the attachment file.
struct FileAttachment
{
    QUuid id;
    QString filename = QStringLiteral("Attachment");
    qint64 sizeBytes = 0;
    // 1 to 16 lower-case ASCII letters and digits.
    QString fileExtension = QStringLiteral("dat");
    // The file's type identifier, such as "public.data".
    QString utTypeIdentifier = QStringLiteral("public.data");
    Date addedAt;

    bool operator==(const FileAttachment &other) const;
};

MIRVO_DECLARE_JSON(FileAttachment)
