#pragma once

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QStringList>
#include <expected>

// Copies a folder tree into a private temporary folder: every folder is made 0700 and every
// file 0600 and exclusively, so nothing copied is open to others even for a moment. A file is
// cloned copy-on-write (FICLONE) where the file system can, else its bytes are copied; its
// modification time is kept. Links and special files are left out and never followed.
namespace PrivateFolderCopy {

// `destination` must not exist yet. Folders named in `excludedChildren` directly inside
// `source` are left out. A failure may leave part of the copy behind.
std::expected<void, TemporaryFilesError> copy(const QString &source, const QString &destination,
                                              const QStringList &excludedChildren = {});

// One file, made 0600 and exclusively at `destination`. A source that is no regular file
// copies nothing and is no error.
std::expected<void, TemporaryFilesError> copyFile(const QString &source, const QString &destination);

} // namespace PrivateFolderCopy
