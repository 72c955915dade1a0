/*
 * Turns a proposed file name into a file URL inside a new folder of its own. The root is ensured
 * before the staging folder within it, and the per-file folder is made last.
 */
#include "platform/process/ClipboardTemporaryFiles.h"

#include "model/values/AttachmentFileName.h"

#include <QtCore/QFile>
#include <QtCore/QUuid>
#include <cerrno>
#include <sys/stat.h>

namespace ClipboardTemporaryFiles {

QString clipboardFileName(QStringView name)
{
    // Without this, "photos/cat/" would have an empty last component; now it gives "cat". A name
    // of slashes alone ends up empty and takes the fallback.
    while (name.endsWith(u'/'))
        name.chop(1);
    const QStringView last = name.mid(name.lastIndexOf(u'/') + 1);
    if (last.isEmpty() || last == u"." || last == u"..")
        return QStringLiteral("pasted-file");
    return sanitizedFileName(last);
}

std::expected<QUrl, TemporaryFilesError>
makeClipboardTemporaryFileURL(const PrivateTemporaryRoot &root, QStringView fileName)
{
    const PrivateTemporaryRoot staging(root.path() + u'/' + folderName);
    if (auto ready = root.ensure(); !ready)
        return std::unexpected(ready.error());
    if (auto ready = staging.ensure(); !ready)
        return std::unexpected(ready.error());
    const QString folder =
        staging.path() + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // mkdir also fails when the path already exists, so a folder is never shared.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return std::unexpected(TemporaryFilesError{TemporaryFilesError::Kind::SystemError, errno});
    return QUrl::fromLocalFile(folder + u'/' + clipboardFileName(fileName));
}

} // namespace ClipboardTemporaryFiles
