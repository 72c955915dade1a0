/*
 * Offers a drop to one taker after another until one accepts it, with the text drop last. Both
 * entry points share routeDrop and differ only in how that last step runs. The order matters,
 * because a drop often carries several formats and an earlier taker keeps the later ones from
 * seeing it. Drag updates set the avatar highlight, and a leave or the end of the routing clears
 * it.
 */
#include "editor/intake/TextDrops.h"

#include "editor/clipboard/PastedOwnRichText.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/ContactPhotos.h"
#include "editor/intake/FileAttachmentDragSource.h"
#include "editor/intake/FileIntakeRules.h"
#include "editor/textview/MirvoTextView.h"

#include <QtCore/QMimeData>
#include <QtCore/QScopeGuard>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>

namespace {

Point dropPointOf(const QPointF &point)
{
    return {point.x(), point.y()};
}

// Links that aren't local files are left out, so one file dropped with one web link doesn't count
// as a multi-file drop.
QList<QUrl> localFileURLs(const QMimeData &data)
{
    QList<QUrl> files;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile())
            files.append(url);
    }
    return files;
}

} // namespace

TextDrops::TextDrops(MirvoTextView &view, std::function<void(QDropEvent &)> textDrop)
    : m_view(view), m_textDrop(std::move(textDrop))
{}

bool TextDrops::performDragOperation(const QMimeData &data, const QPointF &point,
                                     const QObject *dragSource, Qt::DropAction action)
{
    return routeDrop(data, point, dragSource, [&] {
        // The caller has only the data, so an event is made for the text drop, and its accepted
        // flag afterwards tells whether the drop was taken.
        QDropEvent standard(point, action, &data, Qt::LeftButton, Qt::NoModifier);
        m_textDrop(standard);
        return standard.isAccepted();
    });
}

bool TextDrops::routeDrop(const QMimeData &data, const QPointF &point, const QObject *dragSource,
                          const std::function<bool()> &standardDrop)
{
    ContactPhotos &photos = m_view.contactPhotos();
    AttachmentIntake &intake = m_view.attachmentIntake();
    // Clears the highlight on every return below, including those where nothing took the drop.
    const auto clearHighlight =
        qScopeGuard([&photos] { photos.setAvatarDropHighlight(std::nullopt); });
    const Point dropPoint = dropPointOf(point);

    const auto avatarCardID = photos.contactCardIDForAvatarDrop(point);
    // A card under the point isn't enough: if the data yields no photo for it, the drop goes on
    // down the road.
    if (avatarCardID && photos.takeContactPhotoFromPasteboard(data, *avatarCardID))
        return true;

    const FileAttachmentDragSource &chipSource = FileAttachmentDragSource::shared();
    // Recognises a card drag by the identity of the shared drag source, not by its data.
    if (dragSource == &chipSource) {
        const std::shared_ptr<AttachmentIntakeServices> &services = m_view.intakeServices();
        // Without services there is no own note, and the test below requires one, so two missing
        // IDs don't pass for the same note.
        const auto ownNote = services ? services->noteID(m_view) : std::nullopt;
        // A card dropped back on its own note stays as it is.
        if (ownNote && chipSource.sourceNoteID() == ownNote)
            return true;
        if (chipSource.draggingFileAttachment() &&
            intake.insertDroppedFileURLs(data, true, dropPoint))
            return true;
    }

    // Note text dragged in the program: the files beside it are its chips', which it carries.
    if (PastedOwnRichText::holds(data))
        return standardDrop();
    // Runs before the single-image and file steps so that each image in the selection is inserted.
    // If nothing is taken, the later steps still get their turn.
    if (const QList<QUrl> files = localFileURLs(data);
        files.size() >= 2 && handleMultiFileURLDrop(files, data, dropPoint))
        return true;
    // The avatar's card goes along, since the photo step above may have declined a drop that a
    // promised file can still serve.
    if (intake.receivePromisedFileDrop(data, dropPoint, avatarCardID))
        return true;
    if (intake.attachImageFromPasteboard(data, dropPoint))
        return true;
    if (intake.insertDroppedFileURLs(data, false, dropPoint))
        return true;
    return standardDrop();
}

// With a.png, b.txt and c.png, the two images go in one by one and the file intake is then called
// once for the rest. Images alone never reach that intake.
bool TextDrops::handleMultiFileURLDrop(const QList<QUrl> &fileURLs, const QMimeData &data,
                                       const std::optional<Point> &dropPoint)
{
    AttachmentIntake &intake = m_view.attachmentIntake();
    bool taken = false;
    bool hasNonImage = false;
    for (const QUrl &url : fileURLs) {
        if (!FileIntakeRules::isImageFile(url.toLocalFile())) {
            hasNonImage = true;
            continue;
        }
        // The insert stands before "|| taken" on purpose: the other way round, the first success
        // would skip all later images.
        taken = intake.insertImageFile(url.toLocalFile(), dropPoint) || taken;
    }
    if (hasNonImage)
        taken = intake.insertDroppedFileURLs(data, false, dropPoint) || taken;
    return taken;
}

void TextDrops::draggingUpdated(const QPointF &point)
{
    ContactPhotos &photos = m_view.contactPhotos();
    // Away from any avatar the lookup gives no card, and setting that clears the previous
    // highlight.
    photos.setAvatarDropHighlight(photos.contactCardIDForAvatarDrop(point));
}

void TextDrops::draggingExited()
{
    m_view.contactPhotos().setAvatarDropHighlight(std::nullopt);
}
