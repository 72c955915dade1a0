/*
 * Writes the bytes in full to a uniquely named neighbour and then renames it over the target; each
 * failure after creation removes the neighbour.
 */
#include "sync/PrivateFileWrite.h"

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QFile>
#include <QtCore/QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>

std::expected<void, QString> writePrivateFileAtomically(const QString &path,
                                                        const QByteArray &bytes)
{
    // Beside the target because rename can't cross file systems; the UUID keeps concurrent writers
    // apart.
    const QString temporary =
        path + u".tmp-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto file = PrivateTemporaryRoot::createExclusiveFile(temporary);
    if (!file)
        return std::unexpected(file.error().describe());
    const bool written = (*file)->write(bytes) == bytes.size() && (*file)->flush();
    // Taken before close, which can reset it.
    const QString writeError = (*file)->errorString();
    (*file)->close();
    if (!written) {
        QFile::remove(temporary);
        return std::unexpected(writeError);
    }
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        // Read before the removal below, which can overwrite errno.
        const QString renameError = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return std::unexpected(renameError);
    }
    return {};
}
