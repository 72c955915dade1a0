/*
 * Edits one checklist item in a frameless text field laid over its row, and turns the list keys
 * into calls on the checklist controller. beginEditing builds the field and keeps it in one
 * process-wide pointer. Tab, Return and the arrows save the text, then go through reopenOn, which
 * asks for a new layout and replaces the field with one on the target row. commit() writes and
 * closes, while close() alone drops whatever was not written, so callers must pick the right one.
 */
#include "editor/inline/checklists/ChecklistInlineEditor.h"

#include "editor/WritingTools.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/time/Scheduler.h"
#include "widgets/KeepsOwnUndo.h"

namespace {

// The QPointer clears itself if the field is destroyed along with its parent, so callers get null
// rather than a dangling editor.
QPointer<ChecklistInlineEditor> &activeChecklistEditor()
{
    static QPointer<ChecklistInlineEditor> editor;
    return editor;
}

// The item's index in the checklist, -1 without one.
qsizetype editedItemIndex(const InlineChecklist *checklist, const QUuid &itemID)
{
    if (!checklist)
        return -1;
    const auto found = std::ranges::find(checklist->items, itemID, &InlineChecklistItem::id);
    return found == checklist->items.cend() ? -1 : found - checklist->items.cbegin();
}

} // namespace

ChecklistInlineEditor *ChecklistInlineEditor::beginEditing(MirvoTextView &host,
                                                           const QUuid &checklistID,
                                                           const QUuid &itemID,
                                                           const QRectF &markerRect,
                                                           const QRectF &rowTextRect)
{
    // This comes before the lookup because it may write text into the checklist; the pointer and
    // index below then describe the state after that write.
    commitActiveEditor();
    ChecklistController &controller = host.inlineChecklistHost().checklistController();
    const InlineChecklist *checklist = controller.checklist(checklistID);
    const qsizetype index = editedItemIndex(checklist, itemID);
    // A negative index covers a missing checklist as well as a missing item, so the pointer can be
    // dereferenced below.
    if (index < 0)
        return nullptr;
    auto *editor = new ChecklistInlineEditor(host, checklistID, itemID);
    editor->configure(host);
    editor->setPlainText(checklist->items.at(index).text);
    // The frame stays as it opened while the user types.
    editor->setGeometry(
        QRectF(markerRect.topLeft() + rowTextRect.topLeft(), rowTextRect.size()).toRect());
    editor->moveCursor(QTextCursor::End);
    controller.setEditingItem(checklistID, itemID);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    activeChecklistEditor() = editor;
    return editor;
}

ChecklistInlineEditor *ChecklistInlineEditor::active()
{
    return activeChecklistEditor();
}

void ChecklistInlineEditor::commitActiveEditor(const MirvoTextView *host)
{
    ChecklistInlineEditor *editor = activeChecklistEditor();
    if (editor && (!host || editor->m_host == host))
        editor->commit();
}

// As a child of the host's viewport the field takes its geometry in viewport coordinates and is
// destroyed with the host.
ChecklistInlineEditor::ChecklistInlineEditor(MirvoTextView &host, const QUuid &checklistID,
                                             const QUuid &itemID)
    : QPlainTextEdit(host.viewport()), m_host(&host), m_checklistID(checklistID), m_itemID(itemID)
{}

void ChecklistInlineEditor::configure(const MirvoTextView &host)
{
    setObjectName(QStringLiteral("checklist-item-editor"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // With this off, Tab reaches keyPressEvent to change the indent instead of moving the focus to
    // another widget.
    setTabChangesFocus(false);
    // Qt's default document margin would push the text away from the row text it covers.
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setFont(host.baseFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    if (host.textColor().isValid())
        colours.setColor(QPalette::Text, host.textColor());
    setPalette(colours);
    WritingTools::disable(*this);
    // Ctrl+Z inside the field undoes typing there, not the note's last step.
    KeepsOwnUndo::mark(*this);
}

// Keys handled here return without reaching the base class, so Return inserts no line break, and
// Up and Down leave the item even when its text wraps onto several lines.
void ChecklistInlineEditor::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
        changeIndent(shift ? -1 : 1);
        return;
    // Shift+Tab can arrive as its own key code, so both forms lead to an outdent.
    case Qt::Key_Backtab:
        changeIndent(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        addItemAfter();
        return;
    case Qt::Key_Backspace:
        // While there is text, Backspace goes on to the base class and deletes as usual.
        if (!toPlainText().isEmpty())
            break;
        deleteEmptyItem();
        return;
    case Qt::Key_Escape:
        commit();
        return;
    case Qt::Key_Up:
        moveBy(-1);
        return;
    case Qt::Key_Down:
        moveBy(1);
        return;
    default:
        break;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Hiding the field in close() can take its focus and lead back here; m_removed is already set by
// then, so no second save is posted.
void ChecklistInlineEditor::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // The field's own context menu takes the keys for a while; editing goes on after it.
    if (m_removed || event->reason() == Qt::PopupFocusReason)
        return;
    // A menu or a click elsewhere: the text is saved once the focus has settled.
    if (!m_host) {
        close();
        return;
    }
    // The check is posted so that it sees where the focus ended up: if it came back to the field,
    // editing goes on. The field may also have closed in between, hence the second look at
    // m_removed.
    m_host->scheduler().post(this, [this] {
        if (!m_removed && !hasFocus())
            commit();
    });
}

// A closed field lives on until its deferred deletion; the guard keeps a call in that gap from
// writing the text again.
void ChecklistInlineEditor::commit()
{
    if (m_removed)
        return;
    writeText();
    close();
}

void ChecklistInlineEditor::writeText()
{
    if (m_host)
        m_host->inlineChecklistHost().checklistController().updateItemText(m_checklistID, m_itemID,
                                                                           toPlainText());
}

void ChecklistInlineEditor::close()
{
    // The flag is set before anything else, since hide() below can re-enter through the focus
    // handler.
    if (std::exchange(m_removed, true))
        return;
    if (activeChecklistEditor() == this)
        activeChecklistEditor() = nullptr;
    // Read before hide(), which takes the focus away. Only a field that still had the keyboard
    // gives it back to the note; after a click elsewhere the focus stays there.
    const bool hadFocus = hasFocus();
    hide();
    // Deletion is deferred because close() can run inside this field's own key handler.
    deleteLater();
    if (!m_host)
        return;
    ChecklistController &controller = m_host->inlineChecklistHost().checklistController();
    // An editing item that has since moved to another row is left alone.
    if (controller.editingItemID() == m_itemID)
        controller.setEditingItem(std::nullopt, std::nullopt);
    if (hadFocus)
        m_host->setFocus(Qt::OtherFocusReason);
}

bool ChecklistInlineEditor::reopenOn(const QUuid &itemID)
{
    if (!m_host)
        return false;
    MirvoTextView &host = *m_host;
    ChecklistController &controller = host.inlineChecklistHost().checklistController();
    const std::optional<ChecklistController::Marker> marker = controller.marker(m_checklistID);
    if (!marker)
        return false;
    // The caller may just have changed text, indent or rows, so the rows are laid out afresh
    // before one is looked up.
    controller.clearCachedLayout(m_checklistID);
    const std::optional<ChecklistLayout> layout =
        controller.layout(m_checklistID, marker->rect.width());
    if (!layout)
        return false;
    const auto row = std::ranges::find(layout->rows, itemID, &ChecklistItemLayout::itemID);
    if (row == layout->rows.cend())
        return false;
    // Closing waits until marker, layout and row are known, so a failure leaves this field open.
    // It does not save: callers write the text beforehand. The members stay readable below because
    // deletion is deferred.
    close();
    beginEditing(host, m_checklistID, itemID, marker->rect,
                 QRectF(row->textRect.left(), row->rowTopY, row->textRect.width(), row->rowHeight));
    return true;
}

void ChecklistInlineEditor::changeIndent(int delta)
{
    if (!m_host)
        return;
    // Saved first, because the field that reopenOn creates reads its text from the checklist. If
    // reopening fails, this one stays open on the same item.
    writeText();
    m_host->inlineChecklistHost().checklistController().changeIndent(m_checklistID, m_itemID,
                                                                     delta);
    reopenOn(m_itemID);
}

void ChecklistInlineEditor::addItemAfter()
{
    if (!m_host) {
        close();
        return;
    }
    writeText();
    const std::optional<QUuid> added = m_host->inlineChecklistHost().checklistController().addItem(
        m_checklistID, m_itemID, 0, true);
    // A full checklist, or nowhere to show the new item: the text is saved and the field goes.
    if (!added || !reopenOn(*added))
        commit();
}

void ChecklistInlineEditor::deleteEmptyItem()
{
    if (!m_host)
        return;
    ChecklistController &controller = m_host->inlineChecklistHost().checklistController();
    const InlineChecklist *checklist = controller.checklist(m_checklistID);
    const qsizetype index = editedItemIndex(checklist, m_itemID);
    // The last remaining item is kept, so Backspace cannot empty the checklist.
    if (index < 0 || checklist->items.size() < 2)
        return;
    // The neighbour above takes over, or the one below for the first item: index 2 goes to 1,
    // index 0 also to 1. Its id is read before the deletion shifts the items.
    const QUuid target = checklist->items.at(index == 0 ? 1 : index - 1).id;
    controller.deleteItem(m_checklistID, m_itemID);
    // The item is gone, so there is no text to save and close() is enough.
    if (!reopenOn(target))
        close();
}

void ChecklistInlineEditor::moveBy(int delta)
{
    if (!m_host)
        return;
    ChecklistController &controller = m_host->inlineChecklistHost().checklistController();
    const InlineChecklist *checklist = controller.checklist(m_checklistID);
    const qsizetype index = editedItemIndex(checklist, m_itemID);
    const qsizetype target = index + delta;
    // Stepping past either end saves and closes: with three items, Down on index 2 gives target 3.
    // The index test comes first, as the checklist may be null.
    if (index < 0 || target < 0 || target >= checklist->items.size()) {
        commit();
        return;
    }
    const QUuid targetID = checklist->items.at(target).id;
    // With no marker there is nowhere to place a field, so this one stays open.
    if (!controller.marker(m_checklistID))
        return;
    writeText();
    if (!reopenOn(targetID))
        close();
}
