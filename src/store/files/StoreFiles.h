#pragma once

#include "store/StoreError.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

// File operations of the store that never leave a half-written result behind: a reader sees
// the old file or the new one, never a mix. Staging names begin with "." so the backup
// readers skip them.
namespace StoreFiles {

// Writes through a temporary file in the same folder that is renamed over `path`.
StoreResult<void> writeFileAtomically(const QString &path, const QByteArray &bytes);
StoreResult<QByteArray> readFile(const QString &path);

// Refreshes the recovery copy: `source` is copied to a staging file beside `destination`
// (".<name>.<uuid>.tmp") which then replaces it in one rename.
StoreResult<void> writeRecoveryCopy(const QString &source, const QString &destination);
// The same with the staging name ".<name>.cloud-<uuid>"; used for attachment and sidecar
// copies.
StoreResult<void> copyFileReplacingAtomically(const QString &source, const QString &destination);
// Copies a file or a folder tree. A missing source is no error and an existing destination
// file is never replaced. Files are cloned copy-on-write where the file system allows.
StoreResult<void> copyItemTree(const QString &source, const QString &destination);
void removeItemIgnoringErrors(const QString &path);
// Removes the staging files the two copies above leave in `folder` when the process dies
// mid-copy; only regular files directly in it. Gives the count removed. At start-up only,
// before any copy can be under way.
int removeStagingLeftovers(const QString &folder);

} // namespace StoreFiles
