#include "model/note/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

template<> FloatingKindTraits<FloatingChecklist> floatingKindTraits<FloatingChecklist>()
{
    FloatingKindTraits<FloatingChecklist> traits{FloatingKind::checklist};
    traits.name = QStringLiteral("Checklist");
    traits.recordList = &NoteRecord::floatingChecklists;
    traits.wrapShrink = 0.0;
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingChecklist &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingChecklist &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote =
            record.footnoteID.has_value() ||
            std::any_of(record.items.begin(), record.items.end(),
                        [](const auto &item) { return item.footnoteID.has_value(); });
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingChecklist, record.id, {}};
        return status;
    };
    return traits;
}
