/*
 * Finds, reads and stores the bytes behind an image record. A record either carries its bytes
 * itself or leads, through its id and file extension, to a sidecar file whose path the intake
 * services give. Reading tries the record first and the file second; storing tries the file first
 * and hands the bytes back only when it could not be written.
 */
#include "objects/media/images/ImageHosting.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "store/attachments/ImageShrinker.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

QString ImageHosting::sidecarPath(const QUuid &id, const QString &fileExtension) const
{
    const auto &services = intakeServices(textView());
    return services ? services->attachmentFilePath(id, fileExtension) : QString();
}

std::optional<QByteArray> ImageHosting::imageData(const QUuid &id) const
{
    const FloatingImage *record = m_slot.record(id);
    return record ? imageData(*record) : std::nullopt;
}

std::optional<QByteArray> ImageHosting::imageData(const FloatingImage &image) const
{
    if (image.data)
        return image.data;
    const QString path = sidecarPath(image.id, image.fileExtension);
    // A stored file is ours, but a link or an oversized file is still not read.
    if (path.isEmpty() || QFileInfo(path).isSymLink())
        return std::nullopt;
    QFile file(path);
    // The size is checked before readAll(), so an oversized file is not loaded into memory first.
    if (!file.open(QIODevice::ReadOnly) || file.size() > ImageShrinker::maximumSourceBytes)
        return std::nullopt;
    return file.readAll();
}

ImageHosting::StoredImage ImageHosting::storeSidecar(const QByteArray &bytes,
                                                     const QString &fileExtension) const
{
    // A fresh id for each call, so the same bytes stored twice get two files.
    const QUuid id = QUuid::createUuid();
    const QString path = sidecarPath(id, fileExtension);
    if (!path.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath()) &&
        StoreFiles::writeFileAtomically(path, bytes))
        return {id, std::nullopt};
    // Without a file the record keeps the bytes, so nothing the user pasted is lost.
    return {id, bytes};
}
