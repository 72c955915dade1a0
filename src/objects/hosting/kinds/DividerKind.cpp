#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingDivider> floatingKindTraits<FloatingDivider>()
{
    FloatingKindTraits<FloatingDivider> traits{FloatingKind::divider};
    traits.name = QStringLiteral("Divider");
    traits.recordList = &NoteRecord::floatingDividers;
    // The divider wraps by its own thin band, not by its frame.
    traits.wrapShrink = std::nullopt;
    traits.nudge = {true, 0, QStringLiteral("Move Divider")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingDivider &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingDivider &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingDivider, record.id, {}};
        return status;
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingDivider &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    return traits;
}
