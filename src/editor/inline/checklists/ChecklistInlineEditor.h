#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QPlainTextEdit>

class MirvoTextView;

// The field laid over an inline checklist item's text to edit it in place. Its text reaches the
// checklist when it closes; the keyboard keeps the user in the checklist meanwhile: Return adds
// the next item, Tab and Shift+Tab indent and outdent, the arrows move between items,
// Backspace in an empty item deletes it, Escape saves and closes. Moving to another item always
// opens a new field; at most one is open in the process. Main thread only.
class ChecklistInlineEditor final : public QPlainTextEdit
{
    Q_OBJECT

public:
    // Commits the open editor, then opens one on the item over `rowTextRect` (in the marker's
    // coordinates) of the marker at `markerRect` (in the host's viewport); none when the
    // checklist or the item is gone.
    static ChecklistInlineEditor *beginEditing(MirvoTextView &host, const QUuid &checklistID,
                                               const QUuid &itemID, const QRectF &markerRect,
                                               const QRectF &rowTextRect);
    static ChecklistInlineEditor *active();
    // Commits the open editor; given a host, only the editor of that host.
    static void commitActiveEditor(const MirvoTextView *host = nullptr);

    QUuid checklistID() const { return m_checklistID; }
    QUuid itemID() const { return m_itemID; }
    bool isRemoved() const { return m_removed; }
    // Writes the text to the item and closes; nothing once closed.
    void commit();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    ChecklistInlineEditor(MirvoTextView &host, const QUuid &checklistID, const QUuid &itemID);

    void configure(const MirvoTextView &host);
    void writeText();
    void close();
    // Closes this field and opens one on the item where its row now lies; false, with this
    // field left open, when the marker or the row is not found.
    bool reopenOn(const QUuid &itemID);
    void changeIndent(int delta);
    void addItemAfter();
    void deleteEmptyItem();
    void moveBy(int delta);

    QPointer<MirvoTextView> m_host;
    QUuid m_checklistID;
    QUuid m_itemID;
    bool m_removed = false;
};
