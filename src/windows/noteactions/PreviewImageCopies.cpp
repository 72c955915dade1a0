/*
 * Writes image bytes to files in a private folder and deletes them again. The path follows from
 * the image's identifier and the kept extension alone, so a repeated write for the same pair
 * replaces the earlier copy. Each failure in write gives an empty result.
 */
#include "windows/noteactions/PreviewImageCopies.h"

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <array>
#include <cerrno>
#include <sys/stat.h>

PreviewImageCopies::PreviewImageCopies(QString root) : m_root(std::move(root)) {}

QString PreviewImageCopies::folder() const
{
    return QDir(m_root).filePath(QLatin1StringView(folderName));
}

QString PreviewImageCopies::keptExtension(const QString &fileExtension)
{
    // Only the name is decided here, the bytes are not converted: "JPG" gives "jpg", while "bmp"
    // gives "png".
    static constexpr std::array kept{u"png", u"jpg", u"jpeg", u"gif", u"heic", u"tiff", u"webp"};
    const QString lowered = fileExtension.toLower();
    for (const char16_t *extension : kept)
        if (lowered == QStringView(extension))
            return lowered;
    return QStringLiteral("png");
}

QString PreviewImageCopies::pathFor(const QUuid &imageID, const QString &fileExtension) const
{
    return QDir(folder()).filePath(imageID.toString(QUuid::WithoutBraces).toUpper() + u'.' +
                                   keptExtension(fileExtension));
}

std::optional<QString> PreviewImageCopies::write(const QUuid &imageID,
                                                 const QString &fileExtension,
                                                 const QByteArray &data) const
{
    if (data.isEmpty() || !PrivateTemporaryRoot(m_root).ensure())
        return std::nullopt;
    const QByteArray folderPath = QFile::encodeName(folder());
    // EEXIST is the normal case once the folder has been made; the check that follows decides
    // whether what is there may be used.
    if (::mkdir(folderPath.constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    // Only a real folder of ours inside the root: never one a link leads to.
    struct stat status;
    // lstat reports on a link itself, so a link fails the directory test. The mask refuses access
    // for group and others: 0700 & 077 is 0 and passes, 0755 & 077 is 055 and doesn't.
    if (::lstat(folderPath.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)
        return std::nullopt;
    const QString path = pathFor(imageID, fileExtension);
    // A copy still shown from an earlier preview goes first; a new one is made in its place.
    QFile::remove(path);
    auto file = PrivateTemporaryRoot::createExclusiveFile(path);
    if (!file)
        return std::nullopt;
    // write may only fill a buffer, so a full disk can show up first in flush. Both must succeed,
    // otherwise the partial file is deleted.
    const bool written = (*file)->write(data) == data.size() && (*file)->flush();
    (*file)->close();
    if (!written) {
        QFile::remove(path);
        return std::nullopt;
    }
    return path;
}

void PreviewImageCopies::remove(const QString &path) const
{
    // Compares the parent folder, so only files directly in the folder qualify, not those in a
    // subfolder.
    if (QFileInfo(path).absolutePath() == QFileInfo(folder()).absoluteFilePath())
        QFile::remove(path);
}
