#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

template<> FloatingKindTraits<FloatingFileAttachment> floatingKindTraits<FloatingFileAttachment>()
{
    FloatingKindTraits<FloatingFileAttachment> traits{FloatingKind::file};
    traits.name = QStringLiteral("File");
    traits.recordList = &NoteRecord::floatingFileAttachments;
    traits.wrapShrink = 3;
    traits.nudge = {true, 3, QStringLiteral("Move File")};
    traits.label = [](const FloatingFileAttachment &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingFileAttachment &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor = ReminderAnchor{ReminderAnchor::Kind::floatingFile, record.id, {}};
        return status;
    };
    return traits;
}
