/*
 * Turns a card drag inside the note into a drag of files. `beginDragOut` first puts the dragged
 * objects back where they started, then collects one URL and one picture for each card with a
 * stored file, joins the pictures into a single image, and hands it all to `runDrag` or the shared
 * drag source. Putting back has to come first because the pictures are arranged by the cards'
 * current frames.
 */
#include "objects/references/FileCardHosting.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/FileAttachmentDragSource.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "model/objects/media/FileAttachmentNames.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/input/FloatingDragPulse.h"
#include "objects/references/FloatingFileAttachmentView.h"
#include "platform/process/ClipboardFileStaging.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QPainter>
#include <QtWidgets/QFileIconProvider>

namespace {

// One card's picture in the drag and where its card lies in the text view.
struct CardPicture
{
    Rect frame;
    QPixmap pixmap;
};

// The card as it looks, or the file's icon when the view gives no picture.
QPixmap snapshot(FloatingFileAttachmentView &view, const QString &storedFile)
{
    // Rounded outwards to whole pixels, so that a card at a fractional position keeps its edges.
    const QRect bounds = view.frameInWidget().toAlignedRect();
    QPixmap picture = bounds.isEmpty() ? QPixmap() : view.grab(bounds);
    if (!picture.isNull())
        return picture;
    const QSize side = bounds.size().isEmpty() ? QSize(64, 64) : bounds.size();
    return QFileIconProvider().icon(QFileInfo(storedFile)).pixmap(side);
}

// One image holding every card's picture where the card lies beside the grabbed one, and the
// grabbed card's centre as the point held under the pointer.
FileCardHosting::DragOut composed(const QList<CardPicture> &pictures, Point grabbedCentre)
{
    // Cards of 80 by 60 at (100, 50) and (200, 50) cover 180 by 60 from (100, 50). At a scale of 2
    // the image has 360 by 120 pixels, the second card is drawn at (100, 0), and holding the first
    // by its centre (140, 80) gives the hot spot (40, 30).
    QRectF covered;
    qreal scale = 1;
    for (const CardPicture &picture : pictures) {
        covered |= picture.frame.toQRectF();
        // The highest pixel ratio wins, so the sharpest picture loses no detail; it is at least 1.
        scale = std::max(scale, picture.pixmap.devicePixelRatio());
    }
    const QRect area = covered.toAlignedRect();
    QPixmap image(area.size() * scale);
    // Set before painting starts, so the painter below works in the cards' units and not in device
    // pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const CardPicture &picture : pictures)
        painter.drawPixmap(picture.frame.toQRectF().translated(-area.topLeft()), picture.pixmap,
                           QRectF(picture.pixmap.rect()));
    // Painting ends before the image is copied into the result.
    painter.end();
    FileCardHosting::DragOut drag;
    drag.pixmap = image;
    drag.hotSpot = (grabbedCentre.toQPointF() - area.topLeft()).toPoint();
    return drag;
}

} // namespace

// Returns the file cards to drag, the grabbed one first. Other kinds of objects in the group are
// moved back too, but are left out of the list because this slot has no view for them. Without the
// cancel hook nothing is moved and only the grabbed card is returned.
QList<QUuid> FileCardHosting::putBackDraggedObjects(FloatingFileAttachmentView &view)
{
    const QUuid leader = view.objectID();
    const QHash<QUuid, Point> starts =
        m_host.cancelMultiDrag ? m_host.cancelMultiDrag(leader) : QHash<QUuid, Point>();
    QList<QUuid> cards{leader};
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        FloatingObjectView *moved = m_host.liveView(it.key());
        if (!moved)
            continue;
        moved->setFrame({it.value(), moved->frame().size});
        moved->update();
        if (it.key() != leader && m_slot.view(it.key()))
            cards.append(it.key());
    }
    // Refreshed once, after all the frames are back.
    m_host.refreshWrapAndContentHeight();
    return cards;
}

void FileCardHosting::beginDragOut(FloatingFileAttachmentView &view)
{
    const QList<QUuid> cards = putBackDraggedObjects(view);
    const PrivateTemporaryRoot root = PrivateTemporaryRoot::forCurrentUser();
    QList<QUrl> urls;
    QList<CardPicture> pictures;
    for (const QUuid &id : cards) {
        FloatingFileAttachmentView *card = m_slot.view(id);
        const std::optional<QString> path = existingStoredFile(id);
        // Skipping here leaves a card out of both lists, so URLs and pictures stay in step.
        if (!card || !path)
            continue;
        const auto staged =
            ClipboardFileStaging::stageFileCopy(
            root, *path, FileAttachmentNames::pathLeaf(m_slot.record(id)->filename));
        // If staging gives no copy, the stored file itself is dragged, under its stored name
        // instead of the record's.
        urls.append(staged.value_or(QUrl::fromLocalFile(*path)));
        pictures.append({card->frame(), snapshot(*card, *path)});
    }
    // No drag starts, but the objects have already been put back. Past this point there is at
    // least one picture to compose.
    if (urls.isEmpty())
        return;
    const Rect grabbed = view.frame();
    DragOut drag = composed(pictures, {grabbed.midX(), grabbed.midY()});
    drag.data = new QMimeData;
    drag.data->setUrls(urls);
    const auto &services = intakeServices(m_host.textView());
    drag.sourceNoteID = services ? services->noteID(m_host.textView()) : std::nullopt;
    // Goes through the full list, so a card skipped above for lack of a file pulses too.
    for (const QUuid &id : cards)
        if (FloatingFileAttachmentView *card = m_slot.view(id))
            FloatingDragPulse::pulse(*card);
    if (runDrag)
        runDrag(drag);
    else
        FileAttachmentDragSource::shared().drag(drag.data, drag.pixmap, drag.hotSpot,
                                                drag.sourceNoteID);
}
