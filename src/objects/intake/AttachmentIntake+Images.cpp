/*
 * Brings images from pasted data or a file into the note as floating images. Both entry points
 * produce a ReadImage and hand it to insertImage, which shrinks it, checks the admission and size
 * limits, stores the bytes, works out size and place, and adds the record to the image slot. Its
 * result means "dealt with", not "inserted": a refusal shown to the user also counts as true, and
 * false is left for images that could not be used.
 */
#include "editor/intake/AttachmentIntake.h"

#include "editor/clipboard/FloatingImageClipboard.h"
#include "editor/clipboard/ImageCopyRecord.h"
#include "editor/intake/AttachmentAlerts.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/MediaIntakeRules.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/objects/media/FloatingImage.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/media/images/FloatingImageGeometry.h"
#include "objects/media/images/ImageHostingReach.h"
#include "platform/desktop/AlertRequest.h"
#include "store/attachments/ImageShrinker.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QMimeDatabase>
#include <QtGui/QImageReader>
#include <algorithm>

namespace {

// What a floating image may store; larger images are shrunk to fit.
constexpr qint64 imageIntakeBudgetBytes = 5'000'000;

// The pixel size of stored bytes as shown, orientation applied, read from the header alone.
QSize imageIntakeShownSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // size() gives the stored size even with auto-transform on, so quarter turns are swapped by
    // hand. The Rotate90 bit is set in each orientation that includes a quarter turn: 4000 by 3000
    // stored with one becomes 3000 by 4000.
    return reader.transformation() & QImageIOHandler::TransformationRotate90 ? size.transposed()
                                                                             : size;
}

} // namespace

bool AttachmentIntake::attachImageFromPasteboard(const QMimeData &data,
                                                 const std::optional<Point> &point)
{
    // Our own copy of a cropped, turned or mirrored image comes back whole, as it was, with
    // its width, outline and caption.
    const ImageShrinker::PasteboardStamp stamp = ImageCopyRecord::stampFor(data);
    // The source copy is preferred; the plain image on the clipboard is read only when there is
    // none.
    auto read = FloatingImageClipboard::readSourceCopy(data, stamp);
    if (!read)
        read = ImageShrinker::readImage(data, stamp);
    if (!read)
        return false;
    const auto pasted = FloatingImageClipboard::propertiesFromPasteboard(data);
    // The properties are passed by pointer to a local, which outlives the call.
    return insertImage(*read, QCoreApplication::translate("ImageIntake", "Image"), point, &pasted);
}

bool AttachmentIntake::insertImageFile(const QString &path, const std::optional<Point> &point)
{
    const QString name = QFileInfo(path).fileName();
    // Returns false after the alert, so each failing step can report and leave in one statement.
    const auto readFailed = [&] {
        if (const auto &services = intakeServices(m_view))
            AttachmentAlerts::showAttachmentReadFailed(*services, name);
        return false;
    };
    if (!ImageShrinker::isAcceptableImageFile(path))
        return readFailed();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readFailed();
    // The original bytes are kept beside the decoded image, because shrinking is given both.
    const QByteArray bytes = file.readAll();
    auto image = ImageShrinker::decodeImage(bytes);
    if (!image)
        return readFailed();
    // The type comes from the file name alone; the content is not examined for it.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    const ImageShrinker::ReadImage read{std::move(*image), bytes, type.name()};
    // insertImage has shown nothing when it returns false, so the alert is raised here. A refusal
    // returns true and so gets no second alert.
    return insertImage(read, name, point) || readFailed();
}

bool AttachmentIntake::insertImage(const ImageShrinker::ReadImage &read, const QString &name,
                                   const std::optional<Point> &point,
                                   const FloatingImageClipboard::PastedProperties *pasted)
{
    const auto output =
        ImageShrinker::shrink(read.image, read.bytes, read.type, imageIntakeBudgetBytes);
    if (!output)
        return false;
    const std::shared_ptr<AttachmentIntakeServices> &services = intakeServices(m_view);
    if (services)
        if (const auto refusal = services->imageAdmissionRefusal(output->data.size())) {
            AlertRequest alert;
            alert.style = AlertRequest::Style::Warning;
            alert.message = *refusal;
            services->presentAlert(alert);
            return true;
        }
    const qint64 noteTotal = noteAttachmentBytes(true);
    // The size after shrinking is what counts, and an image that fills the budget exactly still
    // fits.
    if (noteTotal + output->data.size() > AttachmentLimits::noteAttachmentBudget) {
        if (services)
            AttachmentAlerts::showNoteSizeLimit(*services, name, output->data.size(), noteTotal);
        return true;
    }

    FloatingObjectHost &host = floatingObjectHost(m_view);
    FloatingImage image;
    image.fileExtension = output->fileExtension;
    // The copied look goes in before the geometry calls below, which take the record.
    if (const auto &look = read.copiedLook) {
        image.cropRect = look->cropRect;
        image.rotation = look->rotation;
        image.isFlippedHorizontally = look->isFlippedHorizontally;
        image.isFlippedVertically = look->isFlippedVertically;
    }
    // The bytes are stored before the record is applied, so they are there when a view for it
    // first needs them.
    storeNewImageBytes(host, image, output->data);
    // Measured from the output rather than the source, since shrinking may change the pixel size.
    const QSize natural = imageIntakeShownSize(output->data);
    // An unreadable header gives -1 by -1; the floor of 1 keeps later ratios from dividing by zero
    // or turning negative.
    image.naturalWidth = std::max(1, natural.width());
    image.naturalHeight = std::max(1, natural.height());
    // An image narrower than the default share of the column keeps its own width.
    const double layoutWidth = floatingLayoutWidth(m_view);
    const Size display = FloatingImageGeometry::displaySize(image);
    // With a share of 0.5 in a 600-point column the limit is 300: an image 200 wide gets
    // widthPoints 200, one 400 wide is left to the share.
    if (display.width < image.widthFraction * layoutWidth)
        image.widthPoints = display.width;
    if (pasted) {
        // A pasted width replaces the one just chosen only when there is one; outline and caption
        // are taken as they are.
        if (pasted->widthPoints)
            image.widthPoints = pasted->widthPoints;
        image.isOutlined = pasted->isOutlined;
        image.caption = pasted->caption;
    }
    const double width = FloatingImageGeometry::bodyWidth(image, layoutWidth);
    const double height = FloatingImageGeometry::imageHeight(display, width);

    // The frame boxes the turned body; the record places the body, centred in it.
    constexpr double margin = FloatingImageGeometry::margin;
    const Size box = FloatingImageGeometry::rotatedBox({width, height}, image.rotation);
    const Size frame{box.width + 2 * margin, box.height + 2 * margin};
    // A given point becomes the frame's centre: x 300 with a frame 200 wide starts at 200.
    const Point start = point ? Point{point->x - frame.width / 2, point->y - frame.height / 2}
                              : host.fallbackInsertionOrigin(frame);
    // The free spot may lie away from the start, so the record is placed from the spot.
    const Point spot = host.freeInsertionOriginNear(start, frame);
    // A 200 by 100 body turned a quarter has a 100 by 200 box, so past the margin x shifts by (100
    // - 200) / 2 = -50 and y by (200 - 100) / 2 = 50. The turned body then fills the box.
    image.x = FieldRules::clampedCoordinate(spot.x + margin + (box.width - width) / 2);
    image.y = FieldRules::clampedCoordinate(spot.y + margin + (box.height - height) / 2);

    // Its view opens the caption field once it exists, as for other media.
    const bool addCaptionOnDrop = services && services->addCaptionOnDrop();
    // Set before the slot applies the record, so the id is already waiting if the view is made
    // during that call.
    if (MediaIntakeRules::takesCaptionFocus(point.has_value(), false, addCaptionOnDrop))
        pendingCaptionFocusID = image.id;
    auto &slot = host.recordSlot<FloatingImage>();
    // The slot is handed the complete list, so the new record is appended to a copy of the present
    // ones.
    QList<FloatingImage> images = slot.records();
    images.append(image);
    slot.apply(images, QStringLiteral("Insert Image"));
    // Comes after the apply, because until then the slot holds no record with this id.
    revealInsertedObject(m_view, image.id);
    return true;
}
