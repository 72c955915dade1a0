/*
 * Tells whether an open caption or cell editor holds something the record does not have yet. Both
 * editors are compared with m_record on the spot, so typing a change and undoing it by hand need
 * not count as an edit.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "model/tables/TableCellLookup.h"
#include "objects/tables/cells/CellEditorTextView.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"

#include <QtWidgets/QLineEdit>

bool FloatingTableView::hasUncommittedEdits() const
{
    if (m_isEditingCaption && m_captionEditor &&
        TableCellLookup::captionEditIsPending(m_captionEditor->text(), m_record.caption))
        return true;
    // An editor that has ended may still be set here, but its text no longer counts.
    const FloatingTableCellEditor *editor = m_activeEditor;
    if (!editor || editor->hasEnded())
        return false;
    const TableFocus &edited = editor->focus();
    const CellEditorTextView *text = editor->textView();
    if (edited.isHeader)
        return TableCellLookup::headerEditIsPending(m_record, edited.columnID, text->plainText());
    return edited.rowID &&
           TableCellLookup::cellEditIsPending(m_record, *edited.rowID, edited.columnID,
                                              text->plainText(), text->hyperlinks());
}
