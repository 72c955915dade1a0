/*
 * Describes floating tables to the object host. It builds on bare traits and not on the shared
 * inset-body set, so whatever a table needs beyond the defaults must be set here.
 */
#include "model/note/record/NoteRecord.h"
#include "model/tables/TableExport.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingTable> floatingKindTraits<FloatingTable>()
{
    FloatingKindTraits<FloatingTable> traits{FloatingKind::table};
    traits.name = QStringLiteral("Table");
    traits.recordList = &NoteRecord::floatingTables;
    traits.wrapShrink = 0.0;
    traits.label = &CommonKindTraits::spokenLabel<FloatingTable>;
    traits.deletionStatus =
        CommonKindTraits::footnoteAndReminders<FloatingTable>(ReminderAnchor::Kind::floatingTable);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingTable>;
    // The plain line is the table as Markdown with escaping off, so cell text keeps its characters
    // as typed.
    traits.copyLine = [](const FloatingTable &record) {
        return TableExport::markdownText(record, TableExport::MarkdownEscaping::off);
    };
    return traits;
}
