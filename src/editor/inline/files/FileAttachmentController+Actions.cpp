/*
 * Carries out what the user does to a file chip: opening, revealing, copying, saving, renaming,
 * deleting and dragging it. routeMouseEvent and the context menu lead to the same methods, which
 * take an attachment ID and look up the path, record and chip afresh. Between calls the controller
 * remembers the ID a menu was opened for, the press that may turn into a drag, and the open name
 * editor with the attachment it edits. Each of these is cleared when it is used, so that one
 * gesture is not acted on twice.
 */
#include "editor/inline/files/FileAttachmentController.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/clipboard/FileCopyWriter.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/files/AttachmentCopySaver.h"
#include "editor/inline/files/chips/FileChipDrawing.h"
#include "editor/inline/files/chips/FileChipNameEditor.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/FileAttachmentDragSource.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/media/FileAttachmentNames.h"
#include "model/values/AttachmentFileName.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "widgets/InlineTitleEditor.h"
#include "widgets/input/DragDistance.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QMenu>

namespace {

// Lets a path through only while it names a file, so callers can treat a vanished file, a folder
// and no path alike.
std::optional<QString> existing(const std::optional<QString> &path)
{
    return path && QFileInfo(*path).isFile() ? path : std::nullopt;
}

} // namespace

InlineTitleEditor *FileAttachmentController::filenameEditor() const
{
    return m_filenameEditor;
}

std::optional<QUuid> FileAttachmentController::takePendingContextID()
{
    // Reads and clears in one step, so that opening a menu leads to at most one action.
    return std::exchange(m_pendingContextAttachmentID, std::nullopt);
}

QMenu *FileAttachmentController::showContextMenu(const QUuid &id, QWidget *parent)
{
    // The entries act on this stored ID and not on one of their own, so a later menu replaces the
    // target. A dismissed menu leaves it set until it is taken or overwritten.
    m_pendingContextAttachmentID = id;
    // The menu is built and returned here; popping it up is up to the caller.
    auto *menu = new QMenu(parent);
    const QPointer<FileAttachmentController> self(this);
    // The inner handler runs after this method has returned, so it copies the guarded pointer and
    // the method to call. With the menu as context, the connection ends when the menu is
    // destroyed.
    const auto add = [&](const QString &title, void (FileAttachmentController::*act)(const QUuid &)) {
        QObject::connect(menu->addAction(title), &QAction::triggered, menu, [self, act] {
            if (!self)
                return;
            if (const std::optional<QUuid> pending = self->takePendingContextID())
                (self->*act)(*pending);
        });
    };
    add(tr("Open"), &FileAttachmentController::openAttachment);
    menu->addSeparator();
    add(tr("Copy"), &FileAttachmentController::copyAttachment);
    add(tr("Show in Folder"), &FileAttachmentController::revealAttachment);
    add(tr("Save As…"), &FileAttachmentController::saveAttachmentCopy);
    menu->addSeparator();
    add(tr("Rename"), &FileAttachmentController::beginRename);
    menu->addSeparator();
    add(tr("Delete File"), &FileAttachmentController::deleteAttachment);
    return menu;
}

void FileAttachmentController::openAttachment(const QUuid &id)
{
    // A vanished file or a view without a link opener ends the call without a message.
    LinkOpener *opener = m_view.noteLinkOpener();
    if (const std::optional<QString> path = existing(fileURL(id)); path && opener)
        opener->openFile(*path);
}

void FileAttachmentController::revealAttachment(const QUuid &id)
{
    LinkOpener *opener = m_view.noteLinkOpener();
    // Unlike opening, this does not check that the file is still there and leaves that to the
    // opener.
    if (const std::optional<QString> path = fileURL(id); path && opener)
        opener->revealFile(*path);
}

void FileAttachmentController::copyAttachment(const QUuid &id)
{
    // Checked before the clipboard is touched, so a vanished file leaves its present contents
    // alone.
    const std::optional<QString> path = existing(fileURL(id));
    if (!path)
        return;
    // Staged under the record's name, made one safe file name there.
    auto data = std::make_unique<QMimeData>();
    FileCopyWriter::write(*data, *path, record(id)->filename,
                          PrivateTemporaryRoot::forCurrentUser());
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release(), QClipboard::Clipboard);
}

void FileAttachmentController::saveAttachmentCopy(const QUuid &id)
{
    const std::optional<QString> path = fileURL(id);
    // saveCopy is a callable that may be unset, in which case the command does nothing.
    if (!path || !saveCopy)
        return;
    // A synced name may name a path; the suggestion stays one file name.
    saveCopy(*path, sanitizedFileName(record(id)->filename), m_view.window());
}

QString FileAttachmentController::nameKeepingExtension(const QString &name,
                                                       const QString &extension)
{
    return FileAttachmentNames::joinedFileName(name, extension);
}

void FileAttachmentController::beginRename(const QUuid &id)
{
    const FileAttachment *file = record(id);
    // Renaming needs a writable view, a theme, the record and a chip in the text; if one is
    // missing, no editor opens and one already open stays.
    const std::optional<ChipRange> range = chipRange(id);
    if (m_view.isReadOnly() || !theme || !file || !range)
        return;
    // One name editor is open at a time. The old one has to end before the chip's box is measured
    // and the new name is read.
    if (m_filenameEditor)
        m_filenameEditor->endOnFocusLoss();
    const std::optional<QRectF> chip = m_view.inlineItems().inlineItemBox(range->range.location);
    file = record(id); // ending the open editor may have renamed
    if (!chip || !file)
        return;
    InlineTitleEditor *editor = FileChipNameEditor::make(m_view.viewport(), *theme, file->filename);
    const QPointer<FileAttachmentController> self(this);
    // Makes one handler for each way of ending. It acts only while its editor is the current one,
    // so a further signal from a finished editor changes nothing.
    const auto ending = [self, editor, id](RenameEnd end) {
        return [self, editor, id, end] {
            if (self && self->m_filenameEditor == editor)
                self->finishRename(id, end, editor->finalText());
        };
    };
    connect(editor, &InlineTitleEditor::returned, this, ending(RenameEnd::returned));
    connect(editor, &InlineTitleEditor::focusLost, this, ending(RenameEnd::focusLost));
    connect(editor, &InlineTitleEditor::cancelled, this, ending(RenameEnd::cancelled));
    // Both are set before the viewport is updated, so the repaint already finds the rename under
    // way.
    m_editingAttachmentID = id;
    m_filenameEditor = editor;
    // Lays the editor over the chip's name line. Rounding goes outwards, so a left edge at 10.4
    // becomes 10 and a fractional box stays fully covered.
    editor->setGeometry(QRectF(chip->left(), chip->top() + FileChipDrawing::nameLineTop,
                               FileChipDrawing::width, FileChipDrawing::nameLineHeight)
                            .toAlignedRect());
    editor->show();
    editor->raise();
    m_view.viewport()->update();
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
}

void FileAttachmentController::finishRename(const QUuid &id, RenameEnd end, const QString &text)
{
    // Cleared before the editor is hidden, because hiding a focused widget can make it report lost
    // focus; the handlers from beginRename then no longer match and do not finish the rename
    // again.
    InlineTitleEditor *editor = std::exchange(m_filenameEditor, nullptr);
    m_editingAttachmentID.reset();
    if (editor) {
        editor->disconnect(this);
        editor->hide();
        // Deferred because this can run inside one of the editor's own signals, where deleting it
        // at once would pull it from under its caller.
        editor->deleteLater();
    }
    // An empty name keeps the old one, as cancelling does, and a chip that left the text during
    // the edit is not renamed.
    if (end != RenameEnd::cancelled && !text.isEmpty() && chipRange(id)) {
        if (const FileAttachment *file = record(id))
            renameAttachment(id, nameKeepingExtension(text, file->fileExtension));
    }
    m_view.viewport()->update();
    // After a loss of focus the user has already gone elsewhere, so the view takes the focus back
    // only for Return or a cancel.
    if (end != RenameEnd::focusLost)
        m_view.setFocus(Qt::OtherFocusReason);
}

void FileAttachmentController::deleteAttachment(const QUuid &id)
{
    const std::optional<ChipRange> chip = chipRange(id);
    // Asked before anything changes, so a refusal leaves both the text and the records alone.
    if (!chip || !m_view.shouldChangeText(chip->range, 0))
        return;
    // A chip copied within the note shares its record: the record stays while one remains.
    qsizetype carriers = 0;
    for (const FileAttachment &attachment : attachmentsInTextOrder())
        carriers += attachment.id == id;
    List kept;
    for (const FileAttachment &attachment : std::as_const(m_attachments)) {
        // With two chips for this ID, carriers is 2 and the record is kept while one chip goes;
        // with one chip it is 1 and the record goes too.
        if (attachment.id != id || carriers > 1)
            kept.append(attachment);
    }
    NoteUndo *history = m_view.mirvoUndoManager();
    // Puts the change of records and the removal of the character into one undo step, so undoing
    // brings back both. The group must be closed again before returning.
    NoteUndoRegistration::beginGroup(*history);
    applyAttachments(kept);
    QTextCursor cursor(m_view.document());
    // The range was measured before applyAttachments ran, so that call must not shift the text.
    cursor.setPosition(int(chip->range.location));
    cursor.setPosition(int(chip->range.end()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    NoteUndoRegistration::endGroup(*history);
}

std::unique_ptr<QMimeData> FileAttachmentController::dragMimeData(const QUuid &id) const
{
    const std::optional<QString> path = existing(fileURL(id));
    auto data = std::make_unique<QMimeData>();
    // Null stands both for a vanished file and for a copy that could not be staged;
    // dragAttachmentOut then starts no drag.
    if (!path || !FileCopyWriter::writeStagedCopy(*data, *path, record(id)->filename,
                                                  PrivateTemporaryRoot::forCurrentUser()))
        return nullptr;
    return data;
}

bool FileAttachmentController::dragAttachmentOut(const QUuid &id, const QRectF &chipRect,
                                                 const QPointF &grabPoint)
{
    std::unique_ptr<QMimeData> data = dragMimeData(id);
    if (!data)
        return false;
    const auto &services = m_view.intakeServices();
    // Without intake services the drag still goes ahead, just without a note ID.
    const std::optional<QUuid> noteID = services ? services->noteID(m_view) : std::nullopt;
    const QPixmap picture = m_view.viewport()->grab(chipRect.toAlignedRect());
    // The picture is held where the chip was grabbed: a press at (130, 58) on a chip at (100, 40)
    // gives the offset (30, 18).
    FileAttachmentDragSource::shared().drag(data.release(), picture,
                                            (grabPoint - chipRect.topLeft()).toPoint(), noteID);
    return true;
}

bool FileAttachmentController::routeMouseEvent(QMouseEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        // A press of any button forgets the one before, so a drag cannot start from an old
        // position.
        m_press.reset();
        if (event.button() != Qt::LeftButton || event.modifiers() != Qt::NoModifier)
            return false;
        const std::optional<ChipHit> chip = chipHit(event.position());
        if (!chip)
            return false;
        m_press = Press{*chip, event.position()};
        // A chip takes up one character, so a selection of length 1 covers it.
        m_view.setSelectedRange(TextRange{chip->position, 1});
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        if (event.button() != Qt::LeftButton || event.modifiers() != Qt::NoModifier)
            return false;
        const std::optional<ChipHit> chip = chipHit(event.position());
        if (!chip)
            return false;
        // Forgotten so that moving with the button still down after a double click does not start
        // a drag.
        m_press.reset();
        // The top of the name line divides the chip: at or below it a double click renames, above
        // it the file opens.
        if (event.position().y() >= chip->rect.top() + FileChipDrawing::nameLineTop)
            beginRename(chip->id);
        else
            openAttachment(chip->id);
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_press || !(event.buttons() & Qt::LeftButton))
            return false;
        // Movement short of the drag distance is still taken, so it does not reach the view as a
        // text selection.
        if (!DragDistance::reached(m_press->point, event.position()))
            return true;
        // Taken out before the drag begins, so that later move events cannot start a second one.
        // The move counts as handled even if there was nothing to drag.
        const Press press = *std::exchange(m_press, std::nullopt);
        dragAttachmentOut(press.chip.id, press.chip.rect, press.point);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // True only while a press is still held, so the release after a drag or a double click is
        // left to the caller.
        return std::exchange(m_press, std::nullopt).has_value();
    default:
        return false;
    }
}
