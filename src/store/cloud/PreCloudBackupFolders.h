#pragma once

#include "store/StoreError.h"

#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <functional>

class QJsonObject;
struct StorePaths;

// The full copies of the store taken before the cloud first changes local data, in the
// store's "Backups" folder: one fixed folder "pre-cloud-enable", made once and completed
// with the attachment files (the coverage marker says so), and dated folders
// "pre-cloud-enable-<stamp>-<UUID>", of which the newest three are kept.
namespace PreCloudBackupFolders {

inline constexpr int datedFoldersKept = 3;
QString fixedFolder(const StorePaths &paths);
QString coverageMarker(const StorePaths &paths);
QByteArray coverageMarkerBytes();
QString newDatedFolder(const StorePaths &paths, const QString &stamp);

// Copies the notes and preferences files (when asked and present) and the rich-text and
// attachment folders into `folder`; files already there are kept.
StoreResult<void> copyStoreData(const StorePaths &paths, const QString &folder,
                                bool includingStoreFiles);
StoreResult<void> writeCoverageMarker(const StorePaths &paths);

// The dated folders beyond the newest `datedFoldersKept`, oldest first; none when the
// folder cannot be listed.
QStringList datedFoldersToPrune(const StorePaths &paths);
// The fixed folder (when present) and every dated one.
QStringList allFolders(const StorePaths &paths);
void removeItemsIgnoringErrors(const QStringList &paths);

// Takes one note's plain body out of a backup folder: its entry in the copied notes file is
// replaced by `sealedEntry` of it, and its rich-text sidecar and the sidecar's backup go.
// Gives whether the folder held anything of the note.
StoreResult<bool> scrubNote(const QString &folder, const QUuid &id,
                            const std::function<QJsonObject(const QJsonObject &)> &sealedEntry);

} // namespace PreCloudBackupFolders
