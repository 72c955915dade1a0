#pragma once

#include "model/export/shareable/ShareableNoteBundle.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <variant>

// The content of one attachment handed to the package writer: its bytes in memory, or a file
// on disk with the size it had when the export collected it.
struct ShareableAttachmentPayload
{
    struct File
    {
        QString path;
        qint64 byteCount = 0;
    };
    using Source = std::variant<QByteArray, File>;

    QString ext;
    ShareableNoteBundle::Kind kind = ShareableNoteBundle::Kind::File;
    Source source;

    // The data's length or the file's measured size: what the entry's "bytes" says.
    qint64 byteCount() const;
};
