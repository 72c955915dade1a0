#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

// An attachment file as the Note Info rows see it: its URL while the file exists, and its size
// when that could be read.
struct AttachmentFileInfo
{
    std::optional<QUrl> url;
    std::optional<qint64> bytes;

    bool operator==(const AttachmentFileInfo &) const = default;
};

// Finds an object's attachment file by identifier and file extension; the store knows where.
using AttachmentFileLookup =
    std::function<AttachmentFileInfo(const QUuid &id, const QString &fileExtension)>;

// Nothing for a path where no file exists; the URL without a size when the entry is not a file
// whose size can be read.
AttachmentFileInfo attachmentFileInfo(const QString &filePath);
