#include "model/note/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

template<> FloatingKindTraits<FloatingImage> floatingKindTraits<FloatingImage>()
{
    FloatingKindTraits<FloatingImage> traits{FloatingKind::image};
    traits.name = QStringLiteral("Image");
    traits.recordList = &NoteRecord::floatingImages;
    traits.wrapShrink = 30;
    traits.nudge = {true, 30, QStringLiteral("Move Image")};
    traits.label = [](const FloatingImage &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingImage &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor = ReminderAnchor{ReminderAnchor::Kind::floatingImage, record.id, {}};
        return status;
    };
    return traits;
}
