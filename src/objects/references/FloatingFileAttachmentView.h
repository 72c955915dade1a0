#pragma once

#include "editor/inline/files/chips/FileChipTheme.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "objects/references/frame/RecordReferenceCardView.h"

#include <QtCore/QPointer>
#include <functional>

class InlineTitleEditor;

// A file over the note's text: a document icon with the file's extension and its name on a
// line beneath, the reminder and footnote badges right of the card. A press selects and drags
// it, a drag past the window's left or right edge hands the file to the desktop, a double
// click opens it (on the name line: renames it in place); its menu opens, previews, copies,
// reveals, saves, renames, colours and deletes it. It leaves the keyboard with the text and
// never touches the file: every operation is its hosting's.
class FloatingFileAttachmentView final : public RecordReferenceCardView<FloatingFileAttachment>
{
    Q_OBJECT

public:
    // What the card asks of its hosting; each does nothing while unset.
    struct Delegate
    {
        std::function<void(FloatingFileAttachmentView &)> open;
        std::function<void(FloatingFileAttachmentView &)> preview;
        std::function<void(FloatingFileAttachmentView &)> copy;
        std::function<void(FloatingFileAttachmentView &)> reveal;
        std::function<void(FloatingFileAttachmentView &)> saveCopy;
        std::function<void(FloatingFileAttachmentView &)> remove;
        // The pointer left the note's window sideways while dragging the card, which has gone
        // back where the drag began.
        std::function<void(FloatingFileAttachmentView &)> dragOut;
        // The typed name, trimmed and not empty, at the end of a rename.
        std::function<void(FloatingFileAttachmentView &, const QString &typed)> rename;
        // Whether the note may be edited, so the name may change.
        std::function<bool()> canRename;
        // Whether the file has a preview here.
        std::function<bool(const FloatingFileAttachmentView &)> canPreview;
    };

    FloatingFileAttachmentView(const FloatingFileAttachment &file, const Clock &clock,
                               Delegate delegate);

    const FloatingFileAttachment &attachment() const { return record(); }
    // Redraws only when the name, extension or footnote changed.
    void setAttachment(const FloatingFileAttachment &file);
    // The note's text colour, opacity and size the icon and name are drawn with.
    void setTheme(const FileChipTheme &theme);

    // The name drawn and announced: ":" shown as "/".
    QString displayName() const;
    // In frame coordinates, from the body.
    static Rect iconRect(const Rect &body);
    static Rect fileNameRect(const Rect &body);

    InlineTitleEditor *filenameEditor() const;
    // Starts renaming on the name line; nothing while renaming or when the note is read-only.
    void beginRenaming();
    // Ends a rename under way as losing the focus would.
    void finishRenaming();

    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QList<AccessibleAction> accessibleActions() const override;
    // Return opens the file, Space previews it.
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;

protected:
    Qt::CursorShape bodyCursorAt(Point framePoint) const override;
    bool pressLeavesCard(const QMouseEvent &event) override;
    void doubleClickAction() override;
    void deleteCard() override;
    void addOwnMenuItems(QMenu &menu) override;
    void paintContent(QPainter &painter, const QRectF &body) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool canPreview() const;
    void endRenaming(const std::optional<QString> &typed, bool textTakesFocus);

    Delegate m_delegate;
    FileChipTheme m_theme{QString(), QStringLiteral("808080")};
    Point m_doubleClickPoint;
    QPointer<InlineTitleEditor> m_editor;
};
