#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "model/tables/TableExport.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingTable> floatingKindTraits<FloatingTable>()
{
    FloatingKindTraits<FloatingTable> traits{FloatingKind::table};
    traits.name = QStringLiteral("Table");
    traits.recordList = &NoteRecord::floatingTables;
    traits.wrapShrink = 0.0;
    traits.label = [](const FloatingTable &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingTable &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor = ReminderAnchor{ReminderAnchor::Kind::floatingTable, record.id, {}};
        return status;
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingTable &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingTable &record) {
        return TableExport::markdownText(record, TableExport::MarkdownEscaping::off);
    };
    return traits;
}
