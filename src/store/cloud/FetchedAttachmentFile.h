#pragma once

#include <QtCore/QString>
#include <expected>

// A downloaded attachment file the sync engine staged for the store. It is taken only when it
// is a regular file lying inside the engine's staging folder (no symlink, no way out through
// ".." or a linked folder) and within the size limit of its extension.
namespace FetchedAttachmentFile {

enum class Rejection {
    OutsideStagingFolder,
    NotARegularFile,
    Unreadable,
    TooLarge,
};

// The file's size when it may be adopted.
std::expected<qint64, Rejection> check(const QString &path, const QString &stagingFolder,
                                       QStringView fileExtension);

} // namespace FetchedAttachmentFile
