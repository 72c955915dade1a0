#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class PrivateTemporaryRoot;
class QMimeData;
class QPixmap;
class QPoint;
class QWidget;

// The source of every drag of a file card or an image out of a note. There is one, shared by
// all notes, so a note receiving a drop can tell a file dragged from a note (and from which)
// from a file dragged in from elsewhere. Main thread only.
class FileAttachmentDragSource final : public QObject
{
    Q_OBJECT

public:
    static FileAttachmentDragSource &shared();

    // The note the card under way comes from; none outside a drag or for a view outside a note.
    std::optional<QUuid> sourceNoteID() const { return m_sourceNoteID; }
    bool draggingFileAttachment() const { return m_dragging; }

    // Drags the stored file out under its display name, as a copy, from `noteID` (a staged copy
    // carries the name to other programs); runs the drag's own event loop and gives its result.
    Qt::DropAction drag(QWidget &from, const QString &storedFilePath, const QString &fileName,
                        const std::optional<QUuid> &noteID,
                        const PrivateTemporaryRoot &stagingRoot);

    // Drags `data` (taken over) as a copy from `noteID`, `picture` held at `hotSpot` under the
    // pointer. A floating image leaves as a file too, but is no card (`fileAttachment` false).
    Qt::DropAction drag(QMimeData *data, const QPixmap &picture, const QPoint &hotSpot,
                        const std::optional<QUuid> &noteID, bool fileAttachment = true);

    // A drag under way from `noteID`, until end(); drag() brackets its loop with them.
    // Objects dragged out as files that are no card (images, video, audio) pass false.
    void begin(const std::optional<QUuid> &noteID, bool fileAttachment = true);
    void end();

    // What the drag carries: the file's URL and our name for it.
    static QMimeData *mimeData(const QString &storedFilePath, const QString &fileName,
                               const PrivateTemporaryRoot &stagingRoot);

private:
    FileAttachmentDragSource() = default;

    std::optional<QUuid> m_sourceNoteID;
    bool m_dragging = false;
};
