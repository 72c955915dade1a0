#pragma once

#include "store/StoreError.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>

// Finished files only: bytes or a copy go first into a hidden file beside the destination
// (".<name>.mirvo-<UUID>.tmp", same folder, so the same file system) and only the complete
// file is moved into place. The destination's folder is made when missing, unless the caller
// refuses that. After a failure the destination is untouched and the sibling gone; a crash
// leaves at most the sibling.

enum class MissingFolder {
    Made,    // the destination's folder and those above it are made first
    Refused, // the write fails when the folder is gone (one the user chose, removed since)
};

// A fresh sibling path for `destination` (a new UUID each call), its folder made first or,
// when that is refused, required.
StoreResult<QString> temporarySiblingPath(const QString &destination,
                                          MissingFolder folder = MissingFolder::Made);

enum class ExistingDestination {
    Refused,  // the write fails when something is at the destination
    Replaced, // a file there is swapped for the new one in one rename
};

// Writes `bytes` to a new file at `destination`; by default a file already there is kept and
// the write fails.
StoreResult<void>
writeFileThroughTemporarySibling(const QByteArray &bytes, const QString &destination,
                                 ExistingDestination existing = ExistingDestination::Refused,
                                 MissingFolder folder = MissingFolder::Made);
// For writers that want a path of their own: `fill` makes the file at the sibling path it is
// given, which is then made durable and moved into place; whatever `fill` left is removed
// when it fails.
StoreResult<void>
fillFileThroughTemporarySibling(const QString &destination,
                                const std::function<StoreResult<void>(const QString &sibling)> &fill,
                                ExistingDestination existing = ExistingDestination::Refused,
                                MissingFolder folder = MissingFolder::Made);
// Copies the file at `source` to `destination`, replacing a file already there.
StoreResult<void> copyFileThroughTemporarySibling(const QString &source,
                                                  const QString &destination);
// Removes a file or folder, ignoring any failure.
void removeItemQuietly(const QString &path);
