#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

template<> FloatingKindTraits<FloatingVideo> floatingKindTraits<FloatingVideo>()
{
    FloatingKindTraits<FloatingVideo> traits{FloatingKind::video};
    traits.name = QStringLiteral("Video");
    traits.recordList = &NoteRecord::floatingVideos;
    traits.wrapShrink = 8;
    traits.nudge = {true, 8, QStringLiteral("Move Video")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingVideo &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingVideo &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor = ReminderAnchor{ReminderAnchor::Kind::floatingVideo, record.id, {}};
        return status;
    };
    return traits;
}
