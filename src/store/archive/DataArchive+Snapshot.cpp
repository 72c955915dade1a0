/*
 * Packs an export from a private copy of the data folder and falls back to the live folder when
 * that copy cannot be made, so a failed snapshot costs a warning and not the export.
 */
#include "store/archive/DataArchive.h"

#include "model/values/Logging.h"
#include "platform/process/PrivateFolderCopy.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace DataArchive {

std::expected<void, QString> writeFromSnapshot(WriteRequest request,
                                               const PrivateTemporaryRoot &stagingRoot)
{
    const auto staging = stagingRoot.createFolder(QLatin1String(snapshotPrefix));
    if (!staging) {
        qCWarning(lcExport) << "no snapshot folder, packing the live data:"
                            << staging.error().describe();
        return write(request);
    }
    // write names the data folder in the archive after the last path component of its source, so
    // the copy has to keep the original name.
    const QString snapshot = *staging + u'/' + QFileInfo(request.sourceFolder).fileName();
    if (auto copied = PrivateFolderCopy::copy(request.sourceFolder, snapshot,
                                              foldersLeftOut());
        copied) {
        request.sourceFolder = snapshot;
    } else {
        qCWarning(lcExport) << "no snapshot, packing the live data:" << copied.error().describe();
        // Gives back the space of a partial copy before the archive is written.
        QDir(*staging).removeRecursively();
    }
    auto written = write(request);
    QDir(*staging).removeRecursively();
    return written;
}

} // namespace DataArchive
