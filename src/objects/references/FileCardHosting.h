#pragma once

#include "model/objects/media/FloatingFileAttachment.h"
#include "objects/references/ReferenceCardHosting.h"

#include <QtCore/QPoint>
#include <QtGui/QPixmap>
#include <functional>
#include <optional>

class FloatingFileAttachmentView;
class FloatingObjectHost;
class QMimeData;
class QWidget;

// The file card kind on a note's text view: the cards of the files the note stores, and what
// their menus do with those files. Every change of the list goes through the slot's apply, so
// it is one named undo step and reaches the note through the change callback. The stored file
// is never moved, renamed or deleted here: copies, drags and saves hand out copies of it, and
// a rename changes only the record's name, which reaches a path only as one safe leaf.
class FileCardHosting final
    : public ReferenceCardHosting<FloatingFileAttachment, FloatingFileAttachmentView>
{
    Q_OBJECT

public:
    // The body is 60 × 75 points; the frame grows it by 3 on every side.
    static constexpr double margin = 3;
    static constexpr Size bodySize{60, 75};

    static FileCardHosting &install(FloatingObjectHost &host);
    static FileCardHosting *of(const FloatingObjectHost &host);

    // The card's frame: the body at the record's corner, held inside the band objects may lie
    // in; the record keeps its own numbers.
    Rect frameFor(const FloatingFileAttachment &file) const override;

    // The end of a drag: the body's corner as "Move File", or "Move Items" when the card led
    // a drag of several objects.
    void commitMove(FloatingFileAttachmentView &view);
    // The card's own delete: asked first when a footnote or a reminder goes with it.
    void deleteCard(const QUuid &id);
    // The typed name joined with the file's extension, stored as "Rename File"; the same name
    // stores nothing. The stored file keeps its own name.
    void rename(const QUuid &id, const QString &typed);

    // The file operations; each does nothing when the stored file is not there.
    // Open: in the program the desktop chose, except programs and scripts, which are shown in
    // their folder instead.
    void open(const QUuid &id);
    // The staged copy's URL, the name, the bytes under their type and the marker.
    void copy(const QUuid &id);
    // The stored file selected in the file manager.
    void reveal(const QUuid &id);
    // A copy saved where the user chooses, starting on the Desktop.
    void saveCopy(const QUuid &id);
    // Every stored file opens in the program's preview window, which shows what it can of
    // its kind; a card whose file is missing has no preview.
    bool canPreview(const QUuid &id) const;
    void preview(const QUuid &id);
    // The drag of a card out of the note: the dragged cards go back where the drag began and
    // staged copies of their files are dragged instead, as a copy only, under one image of the
    // cards as they lie, the grabbed one's centre held under the pointer; every dragged card
    // dips. Cards whose file is missing are left out; with none left no drag starts.
    void beginDragOut(FloatingFileAttachmentView &view);

    // The stored file of a card; empty when there is no attachment storage or no such card.
    QString storedFilePath(const QUuid &id) const;
    // The stored file of an existing card, when it is there.
    std::optional<QString> existingStoredFile(const QUuid &id) const;

    // Services tests lend: where stored files are, and the drag's own event loop.
    std::function<QString(const QUuid &id, const QString &fileExtension)> storedFile;
    struct DragOut
    {
        QMimeData *data = nullptr; // the drag takes it
        QPixmap pixmap;
        QPoint hotSpot;
        std::optional<QUuid> sourceNoteID;
    };
    std::function<void(const DragOut &)> runDrag;

private:
    FileCardHosting(FloatingObjectHost &host, Slot &slot);
    // None until the note's look (its text colour) is known.
    FloatingFileAttachmentView *makeView(const FloatingFileAttachment &file) override;
    void layOut(FloatingFileAttachmentView &view, const FloatingFileAttachment &file) override;
    ReferenceCardFrameHost frameHost() override;
    // Puts every object a multi-selection drag led by `view` took along back where it began;
    // gives the cards dragged out.
    QList<QUuid> putBackDraggedObjects(FloatingFileAttachmentView &view);
};
