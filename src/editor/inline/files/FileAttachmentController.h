#pragma once

#include "editor/inline/InlineListChanges.h"
#include "editor/inline/files/chips/FileChipTheme.h"
#include "model/inline/FileAttachment.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class AttributedText;
class InlineTitleEditor;
class MirvoTextView;
class QMenu;
class QMimeData;
class QMouseEvent;
class QWidget;

// The file chips of one note text view: the note's inline file records in text order and the
// chips that show them. The editor bridge assigns the stored list, colours and callbacks on
// every update and has the chips redrawn when ids or colours changed; after each edit that is
// no undo or redo the list is read back from the text, so deleting, moving or copying chip
// characters changes it. Every change of the list is one undoable replacement (unnamed: the
// operation that makes it names the step), reported to `onChange` on a later turn. It also
// carries the chip actions: the menu, open, copy, show in folder, save a copy, rename in place,
// delete with undo, the drag of a chip out of the note, and the adoption of pasted chips.
// Owned by the text view; main thread only.
class FileAttachmentController final : public QObject
{
    Q_OBJECT

public:
    using List = QList<FileAttachment>;

    explicit FileAttachmentController(MirvoTextView &view);
    ~FileAttachmentController() override;

    MirvoTextView &textView() const { return m_view; }

    // What the editor bridge sets: the stored list (no step, no report), the report, where a
    // record's file is stored, the colours, and the signature it last redrew the chips for.
    const List &attachments() const { return m_attachments; }
    void setAttachments(const List &attachments) { m_attachments = attachments; }
    std::function<void(const List &)> onChange;
    std::function<QString(const QUuid &id, const QString &fileExtension)> sidecarURL;
    std::optional<FileChipTheme> theme;
    QString lastSignature;
    // Reports still waiting for their turn: until they arrive the stored list is older.
    bool hasPendingChanges() const { return m_changes.hasPending(); }
    void deliverPendingChanges() { m_changes.deliverPending(); }

    // The first record of each id becomes the list, with undo and report; an equal list
    // changes nothing.
    void applyAttachments(const List &attachments);
    // The ids in list order and the colours: what the chips' look depends on, names aside.
    QString currentSignature() const;
    // Redraws every chip that has a record; nothing without colours.
    void refreshChips();
    // The list as the text now has it, applied when its ids differ.
    void syncFromText();
    // Before pasted text lands: its chips that carry their records join the list. A chip keeps
    // its id while nothing else names that file any more (it was cut), else it takes a fresh
    // id and a copy of the stored file; one whose file cannot be copied leaves the text.
    void adoptPasted(AttributedText &text);
    // A record per chip character, in text order, duplicates kept.
    List attachmentsInTextOrder() const;
    const FileAttachment *record(const QUuid &id) const;

    std::optional<QUuid> chipAttachmentID(qsizetype position) const;
    // The chip's character with the line feed after it, when there is one.
    struct ChipRange
    {
        TextRange range;
        bool includesNewline = false;
    };
    std::optional<ChipRange> chipRange(const QUuid &id) const;
    // The chip under a viewport point, with its box in viewport coordinates.
    struct ChipHit
    {
        QUuid id;
        qsizetype position = 0;
        QRectF rect;
    };
    std::optional<ChipHit> chipHit(const QPointF &viewportPoint) const;
    // The stored file of a record; none without a record or a resolver.
    std::optional<QString> fileURL(const QUuid &id) const;
    // Trimmed; an empty name changes nothing.
    void renameAttachment(const QUuid &id, const QString &name);

    // The chip whose name is edited; the chip then draws no name line.
    std::optional<QUuid> editingAttachmentID() const { return m_editingAttachmentID; }
    InlineTitleEditor *filenameEditor() const;

    // The chip's menu, its actions bound to the chip; the caller pops it up.
    QMenu *showContextMenu(const QUuid &id, QWidget *parent);
    void openAttachment(const QUuid &id);
    void copyAttachment(const QUuid &id);
    void revealAttachment(const QUuid &id);
    void saveAttachmentCopy(const QUuid &id);
    void beginRename(const QUuid &id);
    enum class RenameEnd { returned, focusLost, cancelled };
    void finishRename(const QUuid &id, RenameEnd end, const QString &text);
    // The chip and its line feed leave the text in one step with its record, unless another
    // chip still carries the record. The stored file stays.
    void deleteAttachment(const QUuid &id);
    // The typed name with the extension unless it already ends with it, in any case.
    static QString nameKeepingExtension(const QString &name, const QString &extension);
    // What a drag of the chip carries: a staged copy under the record's name, never the stored
    // file, which a drop target could move or change. None when there is nothing to stage.
    std::unique_ptr<QMimeData> dragMimeData(const QUuid &id) const;
    // Drags that copy, as a copy only; false when there is nothing to drag.
    bool dragAttachmentOut(const QUuid &id, const QRectF &chipRect, const QPointF &grabPoint);

    // Saving a copy elsewhere: the stored file, the name to suggest, the window to ask over.
    std::function<void(const QString &source, const QString &suggestedName, QWidget *window)>
        saveCopy;

    // A press on a chip selects it, a drag from there takes the file out of the note, a
    // double click opens it or, on its name line, renames it. True when the event was the
    // chip's.
    bool routeMouseEvent(QMouseEvent &event);

private:
    void markChipsDirty();
    std::optional<QUuid> takePendingContextID();

    MirvoTextView &m_view;
    List m_attachments;
    std::optional<QUuid> m_editingAttachmentID;
    QPointer<InlineTitleEditor> m_filenameEditor;
    std::optional<QUuid> m_pendingContextAttachmentID;
    struct Press
    {
        ChipHit chip;
        QPointF point;
    };
    std::optional<Press> m_press;
    InlineListChanges<List> m_changes;
};
