/*
 * Hands the choices of the popover's insert menus to NoteInserts; closing the popover is a
 * separate call, which the insert methods here do not make themselves.
 */
#include "windows/context/NoteContextPopovers.h"

#include "windows/insert/NoteInserts.h"

void NoteContextPopovers::closePopoverAfterInsert(const QUuid &noteID)
{
    // Not forced, so a popover held by a sheet, the folder prompt or a tour step stays open.
    closeContextPopover(noteID, false, true);
}

void NoteContextPopovers::insertTable(const QUuid &noteID, FloatingTableTemplate tableTemplate)
{
    m_inserts.insertTable(noteID, tableTemplate);
}

void NoteContextPopovers::importSpreadsheet(const QUuid &noteID)
{
    m_inserts.importSpreadsheet(noteID);
}

void NoteContextPopovers::insertShape(const QUuid &noteID, FloatingShapeKind kind)
{
    m_inserts.insertShape(noteID, kind);
}

void NoteContextPopovers::showEmojiPicker(const QUuid &noteID)
{
    m_inserts.presentEmojiPicker(noteID, false);
}

void NoteContextPopovers::insertChecklist(const QUuid &noteID)
{
    m_inserts.insertChecklist(noteID);
}
