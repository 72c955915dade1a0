#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingCodeBlock> floatingKindTraits<FloatingCodeBlock>()
{
    FloatingKindTraits<FloatingCodeBlock> traits{FloatingKind::codeBlock};
    traits.name = QStringLiteral("Code Block");
    traits.recordList = &NoteRecord::floatingCodeBlocks;
    traits.wrapShrink = 30;
    traits.nudge = {true, 30, QStringLiteral("Move Code Block")};
    traits.label = [](const FloatingCodeBlock &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingCodeBlock &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingCodeBlock, record.id, {}};
        return status;
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingCodeBlock &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingCodeBlock &record) {
        return record.code;
    };
    return traits;
}
