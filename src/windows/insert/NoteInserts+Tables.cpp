/*
 * Builds a table from a template or a spreadsheet and adds it to a note. Both ways end in
 * insertImportedTable, which picks a spot, appends the table to the note's records and applies the
 * whole list under one action name.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/FloatingTableTemplate.h"
#include "objects/hosting/FloatingInsertionOrigin.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/tables/SpreadsheetImport.h"
#include "objects/tables/TableHosting.h"
#include "windows/insert/InsertFocus.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowWidget.h"

namespace {

// The box a new table is placed for, whatever its final height.
constexpr Size newTableSize{300, 100};

} // namespace

bool NoteInserts::insertImportedTable(const QUuid &noteID, const FloatingTable &table)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    TableHosting *tables = textView ? TableHosting::of(floatingObjectHost(*textView)) : nullptr;
    if (!tables)
        return false;
    InsertFocus::bringForward(m_windows, noteID, *textView);
    // The caller's table is const, so a copy is moved to the new spot. Its geometry is normalized
    // after x and y are set, so that the new position is covered too.
    FloatingTable placed = table;
    const Point origin = FloatingObjectsShared::insertionOrigin(*textView, newTableSize);
    placed.x = origin.x;
    placed.y = origin.y;
    placed.normalizeGeometry();
    QList<FloatingTable> list = tables->records();
    list.append(placed);
    tables->apply(list, QStringLiteral("Insert Table"));
    // Success is judged by the result: the table's id must be found among the records after the
    // list was applied.
    return tables->record(placed.id) != nullptr;
}

void NoteInserts::insertTable(const QUuid &noteID, FloatingTableTemplate tableTemplate)
{
    const MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView)
        return;
    // A text 240 wide gives a table 240 wide, one 800 wide gives 300. The zeros below are a
    // placeholder position that insertImportedTable replaces.
    const double width = std::min(newTableSize.width, floatingLayoutWidth(*textView));
    insertImportedTable(noteID, FloatingTableTemplates::makeTable(tableTemplate, 0, 0, width));
}

void NoteInserts::importSpreadsheet(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    SpreadsheetImport import;
    // The import calls back while or after it runs its panel, when this object may be gone; the
    // lambda then answers false.
    const QPointer<NoteInserts> self(this);
    import.insertTable = [ self, noteID ](const FloatingTable &table) {
        return self && self->insertImportedTable(noteID, table);
};
import.run(asWidget(noteWindow));
}
