#include "editor/textview/MirvoTextView.h"

#include "editor/clipboard/PastedOwnRichText.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/ContactPhotos.h"
#include "editor/intake/FileAttachmentDragSource.h"
#include "editor/intake/FileIntakeRules.h"
#include "editor/reminders/ReminderAnchorMarks.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>

namespace {

Point dropPointOf(const QPointF &point)
{
    return {point.x(), point.y()};
}

QList<QUrl> localFileURLs(const QMimeData &data)
{
    QList<QUrl> files;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile())
            files.append(url);
    }
    return files;
}

// Drops our own intakes take are accepted as copies: a file manager told "move" would take the
// file away from its folder once the note holds its copy.
void acceptAsCopy(QDropEvent &event)
{
    if (event.possibleActions() & Qt::CopyAction) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.acceptProposedAction();
    }
}

} // namespace

bool MirvoTextView::performDragOperation(const QMimeData &data, const QPointF &point,
                                         const QObject *dragSource, Qt::DropAction action)
{
    return routeDrop(data, point, dragSource, [&] {
        QDropEvent standard(point, action, &data, Qt::LeftButton, Qt::NoModifier);
        QTextEdit::dropEvent(&standard);
        return standard.isAccepted();
    });
}

bool MirvoTextView::routeDrop(const QMimeData &data, const QPointF &point,
                              const QObject *dragSource, const std::function<bool()> &standardDrop)
{
    const auto clearHighlight =
        qScopeGuard([this] { m_contactPhotos->setAvatarDropHighlight(std::nullopt); });
    const Point dropPoint = dropPointOf(point);

    const auto avatarCardID = m_contactPhotos->contactCardIDForAvatarDrop(point);
    if (avatarCardID && m_contactPhotos->takeContactPhotoFromPasteboard(data, *avatarCardID))
        return true;

    const FileAttachmentDragSource &chipSource = FileAttachmentDragSource::shared();
    if (dragSource == &chipSource) {
        const auto ownNote = m_intakeServices ? m_intakeServices->noteID(*this) : std::nullopt;
        // A card dropped back on its own note stays as it is.
        if (ownNote && chipSource.sourceNoteID() == ownNote)
            return true;
        if (chipSource.draggingFileAttachment() &&
            m_attachmentIntake->insertDroppedFileURLs(data, true, dropPoint))
            return true;
    }

    // Note text dragged in the program: the files beside it are its chips', which it carries.
    if (PastedOwnRichText::holds(data))
        return standardDrop();
    if (const QList<QUrl> files = localFileURLs(data);
        files.size() >= 2 && handleMultiFileURLDrop(files, data, dropPoint))
        return true;
    if (m_attachmentIntake->receivePromisedFileDrop(data, dropPoint, avatarCardID))
        return true;
    if (m_attachmentIntake->attachImageFromPasteboard(data, dropPoint))
        return true;
    if (m_attachmentIntake->insertDroppedFileURLs(data, false, dropPoint))
        return true;
    return standardDrop();
}

bool MirvoTextView::handleMultiFileURLDrop(const QList<QUrl> &fileURLs, const QMimeData &data,
                                           const std::optional<Point> &dropPoint)
{
    bool taken = false;
    bool hasNonImage = false;
    for (const QUrl &url : fileURLs) {
        if (!FileIntakeRules::isImageFile(url.toLocalFile())) {
            hasNonImage = true;
            continue;
        }
        taken = m_attachmentIntake->insertImageFile(url.toLocalFile(), dropPoint) || taken;
    }
    if (hasNonImage)
        taken = m_attachmentIntake->insertDroppedFileURLs(data, false, dropPoint) || taken;
    return taken;
}

void MirvoTextView::draggingUpdated(const QPointF &point)
{
    m_contactPhotos->setAvatarDropHighlight(m_contactPhotos->contactCardIDForAvatarDrop(point));
}

void MirvoTextView::draggingExited()
{
    m_contactPhotos->setAvatarDropHighlight(std::nullopt);
}

void MirvoTextView::dragEnterEvent(QDragEnterEvent *event)
{
    QTextEdit::dragEnterEvent(event);
    // Files, images and promises are the intakes' to judge at the drop.
    if (!event->isAccepted() && !event->mimeData()->formats().isEmpty())
        acceptAsCopy(*event);
}

void MirvoTextView::dragMoveEvent(QDragMoveEvent *event)
{
    draggingUpdated(event->position());
    QTextEdit::dragMoveEvent(event);
    if (!event->isAccepted() && !event->mimeData()->formats().isEmpty())
        acceptAsCopy(*event);
}

void MirvoTextView::dragLeaveEvent(QDragLeaveEvent *event)
{
    draggingExited();
    QTextEdit::dragLeaveEvent(event);
}

void MirvoTextView::dropEvent(QDropEvent *event)
{
    // Text moved in from another note is gone from it once this drop takes it, as if cut.
    QPointer<MirvoTextView> movedFrom;
    if (event->dropAction() == Qt::MoveAction) {
        for (QObject *o = event->source(); o && !movedFrom; o = o->parent())
            movedFrom = qobject_cast<MirvoTextView *>(o);
    }
    if (movedFrom == this)
        movedFrom = nullptr;
    if (movedFrom)
        movedFrom->reminderAnchorMarks().setSelectionMovingOut(movedFrom->selectedRange());
    const auto movedOut = qScopeGuard([movedFrom] {
        if (movedFrom)
            movedFrom->reminderAnchorMarks().setSelectionMovingOut(std::nullopt);
    });
    bool standardTook = false;
    const bool taken = routeDrop(*event->mimeData(), event->position(), event->source(), [&] {
        QTextEdit::dropEvent(event);
        standardTook = event->isAccepted();
        return standardTook;
    });
    if (standardTook)
        return;
    // The text drop did not run: its drop caret and auto-scroll end as when a drag leaves.
    QDragLeaveEvent leave;
    QTextEdit::dragLeaveEvent(&leave);
    if (taken)
        acceptAsCopy(*event);
    else
        event->ignore();
}
