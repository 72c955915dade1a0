/*
 * Runs drags out of a note and remembers, while one is under way, which note it came from and
 * whether it carries a file card. The overload taking a widget builds the data and a picture of
 * that widget, then passes both to the other overload, which sets the shared state, runs the drag
 * and clears the state again.
 */
#include "editor/intake/FileAttachmentDragSource.h"

#include "editor/clipboard/FileCopyWriter.h"

#include <QtCore/QMimeData>
#include <QtCore/QScopeGuard>
#include <QtGui/QDrag>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

FileAttachmentDragSource &FileAttachmentDragSource::shared()
{
    // Created on the first call and never deleted, so no destructor runs at exit, when the
    // application object may already be gone.
    static FileAttachmentDragSource *source = new FileAttachmentDragSource;
    return *source;
}

void FileAttachmentDragSource::begin(const std::optional<QUuid> &noteID, bool fileAttachment)
{
    m_sourceNoteID = noteID;
    m_dragging = fileAttachment;
}

void FileAttachmentDragSource::end()
{
    m_sourceNoteID.reset();
    m_dragging = false;
}

// The caller owns the result until it is given to a QDrag, which takes it over.
QMimeData *FileAttachmentDragSource::mimeData(const QString &storedFilePath,
                                              const QString &fileName,
                                              const PrivateTemporaryRoot &stagingRoot)
{
    auto *data = new QMimeData;
    FileCopyWriter::write(*data, storedFilePath, fileName, stagingRoot);
    return data;
}

Qt::DropAction FileAttachmentDragSource::drag(QWidget &from, const QString &storedFilePath,
                                              const QString &fileName,
                                              const std::optional<QUuid> &noteID,
                                              const PrivateTemporaryRoot &stagingRoot)
{
    // The default QPoint is (0, 0), so the top left corner of the grabbed picture sits at the
    // pointer.
    return drag(mimeData(storedFilePath, fileName, stagingRoot), from.grab(), QPoint(), noteID,
                true);
}

Qt::DropAction FileAttachmentDragSource::drag(QMimeData *data, const QPixmap &picture,
                                              const QPoint &hotSpot,
                                              const std::optional<QUuid> &noteID,
                                              bool fileAttachment)
{
    // The drag's source is this object, so drop targets in this process recognise it.
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->setHotSpot(hotSpot);
    // Must come before exec(), which blocks until the drop is over: targets in this process ask
    // for the source note during that time.
    begin(noteID, fileAttachment);
    const auto ended = qScopeGuard([this] { end(); });
    // A copy only: a receiver that moved the file would take it out of the note's storage.
    return drag->exec(Qt::CopyAction, Qt::CopyAction);
}
