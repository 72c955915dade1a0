/*
 * Turns an image record into something that can leave the note: clipboard data, a share, a saved
 * file, a preview file or a dragged file. Saving, sharing and dragging pass an untouched image on
 * as stored; once isTransformed() holds, they decode it, redraw it with its crop, flips and
 * rotation and encode it again. The clipboard copy instead takes the source bytes with the
 * record's geometry beside them, and the preview applies the crop alone. A source that cannot be
 * read or drawn ends in an empty result, not an error.
 */
#include "objects/media/images/ImageHosting.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/FloatingImageClipboard.h"
#include "editor/clipboard/ImageCopyRecord.h"
#include "editor/clipboard/UniqueAttachmentFilename.h"
#include "editor/floating/FloatingQuickLook.h"
#include "editor/inline/files/AttachmentCopySaver.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/FileAttachmentDragSource.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/hosting/FloatingClipboardCopy.h"
#include "objects/hosting/FloatingCopyShare.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/input/FloatingDragPulse.h"
#include "objects/media/images/FloatingImageGeometry.h"
#include "objects/media/images/FloatingImageView.h"
#include "platform/process/ClipboardFileStaging.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/ImageShrinker.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QTextEdit>

namespace {

// A quality of -1 leaves the setting to Qt's image writer. The bytes are returned only after a
// successful save, so a half-written image does not get out.
std::optional<QByteArray> encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality))
        return std::nullopt;
    return bytes;
}

// Without turns the crop still applies, but flips and rotation are left out; the crop preview uses
// that form.
std::optional<QImage> rendered(const FloatingImage &image, const QByteArray &bytes,
                               const std::optional<Rect> &crop, bool withTurns)
{
    // Checked before decoding, so bytes the shrinker does not accept are not decoded at all.
    if (!ImageShrinker::isAcceptableImageData(bytes))
        return std::nullopt;
    const auto decoded = ImageShrinker::decodeImage(bytes);
    if (!decoded)
        return std::nullopt;
    return withTurns ? ImageShrinker::redrawBitmap(*decoded, crop, image.isFlippedHorizontally,
                                                   image.isFlippedVertically, image.rotation)
                     : ImageShrinker::redrawBitmap(*decoded, crop, false, false, 0);
}

QString withExtension(const QString &fileName, const QString &extension)
{
    // Only the last suffix is replaced: "photo.old.heic" with "jpg" becomes "photo.old.jpg".
    const QFileInfo info(fileName);
    return info.completeBaseName() + u'.' + extension;
}

} // namespace

std::optional<QByteArray> ImageHosting::renderedPNG(const FloatingImage &image,
                                                    const std::optional<QByteArray> &bytes) const
{
    // A caller that has already read the source passes it in and spares a second read of the file.
    const auto source = bytes ? bytes : imageData(image);
    if (!source)
        return std::nullopt;
    const auto bitmap = rendered(image, *source, image.cropRect, true);
    return bitmap ? encoded(*bitmap, "PNG") : std::nullopt;
}

// False means there were no bytes and nothing was written to the data.
bool ImageHosting::writeCopy(QMimeData &data, const FloatingImage &image) const
{
    const auto bytes = imageData(image);
    if (!bytes)
        return false;
    writeCopy(data, image, *bytes);
    return true;
}

void ImageHosting::writeCopy(QMimeData &data, const FloatingImage &image,
                             const QByteArray &bytes) const
{
    FloatingImageClipboard::write(data, bytes,
                                  {image.fileExtension, image.widthPoints, image.cropRect,
                                   image.rotation, image.isFlippedHorizontally,
                                   image.isFlippedVertically, image.isOutlined, image.caption});
}

std::unique_ptr<QMimeData> ImageHosting::copyData(const QUuid &id) const
{
    const FloatingImage *image = m_slot.record(id);
    auto data = std::make_unique<QMimeData>();
    // The record is tested before it is dereferenced. Without a record or bytes the caller gets
    // null, not an empty QMimeData.
    if (!image || !writeCopy(*data, *image))
        return nullptr;
    return data;
}

std::optional<FloatingCopyShare> ImageHosting::copyShare(const QUuid &id) const
{
    const FloatingImage *image = m_slot.record(id);
    const auto stored = image ? imageData(*image) : std::nullopt;
    if (!stored)
        return std::nullopt;
    const bool transformed = FloatingImageGeometry::isTransformed(*image);
    const auto bytes = transformed ? renderedPNG(*image, stored) : stored;
    // Empty bytes count as nothing to share.
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    // The extension has to match the bytes: a redrawn image is PNG whatever was stored, so a
    // turned JPEG is offered as "image.png". The names of the note's files and videos go in so
    // that the new one can be kept apart from them.
    const QString name = uniqueAttachmentFilename(
        QStringLiteral("image.") + (transformed ? QStringLiteral("png") : image->fileExtension),
        floatingAttachmentFilenames(m_host.recordSlot<FloatingFileAttachment>().records(),
                                    m_host.recordSlot<FloatingVideo>().records()));
    return FloatingCopyShare{std::nullopt, name, std::nullopt, *bytes};
}

bool ImageHosting::copy(const QUuid &id) const
{
    ImageCopyRecord::clear();
    // The bytes are read once, by the copy itself; without them the clipboard stays as it was.
    const FloatingImage *image = m_slot.record(id);
    const auto bytes = image ? imageData(*image) : std::nullopt;
    if (!bytes)
        return false;
    auto data = std::make_unique<QMimeData>();
    writeCopy(*data, *image, *bytes);
    // The pointer is empty after the move below, but record() still needs the object that was
    // placed.
    const QMimeData &placed = *data;
    FloatingClipboardCopy::put(std::move(data), m_host.footnotes(), m_slot.footnoteOf(id));
    // Only a redrawn picture differs from the bytes a paste here should get back.
    if (FloatingImageGeometry::isTransformed(*image))
        ImageCopyRecord::record(placed, *bytes, image->cropRect);
    return true;
}

std::optional<ImageHosting::SaveOffer> ImageHosting::saveOffer(const QUuid &id) const
{
    const FloatingImage *image = m_slot.record(id);
    const auto bytes = image ? imageData(*image) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    // An untouched image is offered byte for byte under its own extension.
    if (!FloatingImageGeometry::isTransformed(*image))
        return SaveOffer{QStringLiteral("Image.") + image->fileExtension, *bytes};
    const auto png = renderedPNG(*image, bytes);
    // When the redraw fails nothing is offered, rather than the original without its crop and
    // turns.
    if (!png)
        return std::nullopt;
    return SaveOffer{QStringLiteral("Image.png"), *png};
}

void ImageHosting::save(const QUuid &id)
{
    const auto offer = saveOffer(id);
    if (!offer)
        return;
    // The bytes as they are now, whatever changes while the panel is open.
    QWidget *window = &asTextEdit(textView());
    // The panel's callback can outlive this call and the widget, so it holds its own bytes and a
    // guarded pointer that turns null when the widget is destroyed.
    AttachmentCopySaver::presentSavePanel(
        offer->defaultName, window, [bytes = offer->bytes, owner = QPointer<QWidget>(window)](
                                        const QString &destination) {
            AttachmentCopySaver::writeData(bytes, destination, owner);
        });
}

std::optional<QString> ImageHosting::writeCroppedPreviewFile(const FloatingImage &image,
                                                             const Rect &crop) const
{
    const auto &services = intakeServices(textView());
    const auto bytes = imageData(image);
    if (!services || !bytes)
        return std::nullopt;
    // The crop is passed in and the turns are off, so the preview shows the cropped picture
    // upright and unflipped.
    const auto bitmap = rendered(image, *bytes, crop, false);
    const auto png = bitmap ? encoded(*bitmap, "PNG") : std::nullopt;
    const PrivateTemporaryRoot &root = services->smallTemporaryRoot();
    if (!png || !root.ensure())
        return std::nullopt;
    // Our own folder, closed to others: the next preview of the image replaces the file.
    const QString path =
        QDir(root.path())
            .filePath(QStringLiteral("mirvo-crop-") +
                      image.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png"));
    // The earlier preview has to go first: the name is the same for each preview of this image,
    // and the file is then created exclusively.
    QFile::remove(path);
    auto file = PrivateTemporaryRoot::createExclusiveFile(path);
    // A short write counts as a failure, so the path of a cut-off PNG is not returned.
    if (!file || (*file)->write(*png) != png->size())
        return std::nullopt;
    return path;
}

std::optional<QString> ImageHosting::previewFile(const QUuid &id)
{
    const FloatingImage *image = m_slot.record(id);
    if (!image)
        return std::nullopt;
    // If the cropped file cannot be made, the preview goes on with the whole stored image.
    if (image->cropRect)
        if (auto cropped = writeCroppedPreviewFile(*image, *image->cropRect))
            return cropped;
    const QString path = sidecarPath(image->id, image->fileExtension);
    if (path.isEmpty())
        return std::nullopt;
    // A preview needs a path, so bytes kept in the record get their sidecar file now. Whether the
    // file exists afterwards decides the result, not what the write reports.
    if (!QFileInfo::exists(path) && image->data)
        StoreFiles::writeFileAtomically(path, *image->data);
    return QFileInfo::exists(path) ? std::optional(path) : std::nullopt;
}

void ImageHosting::preview(const QUuid &id)
{
    // openQuickLook() is given no id, so the image is selected just for that call. The selection
    // is cleared afterwards; an earlier one does not come back.
    select(id);
    FloatingQuickLook::of(textView()).openQuickLook();
    select(std::nullopt);
}

// Gives the path of a file to drag out: a staged copy of the stored file for an untouched image, a
// newly encoded one for a transformed image. None when there is no record, no services or no
// stored file.
std::optional<QString> ImageHosting::stageDragOutFile(const QUuid &id) const
{
    const FloatingImage *image = m_slot.record(id);
    const auto &services = intakeServices(textView());
    if (!image || !services)
        return std::nullopt;
    const QString stored = sidecarPath(image->id, image->fileExtension);
    // Bytes kept only inline cannot leave as a file.
    if (stored.isEmpty() || !QFileInfo(stored).isFile())
        return std::nullopt;
    const PrivateTemporaryRoot &root = services->smallTemporaryRoot();
    if (!FloatingImageGeometry::isTransformed(*image)) {
        const auto staged =
            ClipboardFileStaging::stageFileCopy(root, stored, image->exportFilename());
        // If the copy cannot be staged, the stored file itself is dragged.
        return staged ? staged->toLocalFile() : stored;
    }
    const auto bytes = imageData(*image);
    const auto bitmap = bytes ? rendered(*image, *bytes, image->cropRect, true) : std::nullopt;
    if (!bitmap)
        return std::nullopt;
    // The geometry chooses the format from the record; JPEG is written at quality 90 and PNG at
    // the writer's default.
    const bool jpeg = FloatingImageGeometry::rendersAsJPEG(*image);
    const auto data = jpeg ? encoded(*bitmap, "JPEG", 90) : encoded(*bitmap, "PNG");
    if (!data)
        return std::nullopt;
    // The file name follows the format: "photo.heic" redrawn as JPEG leaves as "photo.jpg".
    const auto staged = ClipboardFileStaging::stageBytes(
        root,
        withExtension(image->exportFilename(),
                      jpeg ? QStringLiteral("jpg") : QStringLiteral("png")),
        *data);
    // There is no falling back to the stored file here, since it would show the image without its
    // crop and turns.
    return staged ? std::optional(staged->toLocalFile()) : std::nullopt;
}

void ImageHosting::imageViewBeginDragOut(FloatingImageView &view)
{
    // The image stays where it was in the note, also when it has no file to leave as.
    view.setFrame(view.dragStartFrame());
    view.update();
    // Wrap and height followed the image during the drag, so they are refreshed once its frame is
    // back at the start.
    refreshLayoutAfterLiveStep();
    const QUuid id = view.imageID();
    const auto file = stageDragOutFile(id);
    if (!file)
        return;
    // Created only when there is a file to carry, so the early return above leaves nothing to
    // free.
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(*file)});
    if (const FloatingImage *image = m_slot.record(id);
        image && image->caption && !image->caption->isEmpty()) {
        // The file holds only the picture, so the caption travels beside it: as UTF-8 in the
        // note's own format and, if the file can be read as an image, together with the picture as
        // RTFD.
        data->setData(ClipboardFormats::floatingImageCaption, image->caption->toUtf8());
        // The file holds the image as shown, rendered or copied.
        if (const auto rtfd = FloatingImageClipboard::rtfdData(QImage(*file), *image->caption))
            data->setData(ClipboardFormats::flatRTFD, *rtfd);
    }
    // A staged file means the note has its services.
    const auto &services = intakeServices(textView());
    // Grabbed before the pulse starts on the view, so the drag picture shows the image as it
    // stood. It is then held by its middle: a picture 200 by 100 gets the hot spot 100, 50.
    const QPixmap picture = view.grab();
    FloatingDragPulse::pulse(view);
    // The shared source lets the note it came from take the drop back as no change.
    FileAttachmentDragSource::shared().drag(data, picture,
                                            QPoint(picture.width() / 2, picture.height() / 2),
                                            services->noteID(textView()), false);
}
