/*
 * Describes the divider kind, filling in the traits directly because insetBodyKind would give it a
 * wrap inset. It sets no copyLine.
 */
#include "editor/floating/FloatingObjectDeletion.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingDivider> floatingKindTraits<FloatingDivider>()
{
    FloatingKindTraits<FloatingDivider> traits{FloatingKind::divider};
    traits.name = QStringLiteral("Divider");
    traits.recordList = &NoteRecord::floatingDividers;
    // The divider wraps by its own thin band, not by its frame.
    traits.wrapShrink = std::nullopt;
    // The middle value is the inset, zero here, where insetBodyKind would pass the same inset as
    // for wrapping.
    traits.nudge = {true, 0, QStringLiteral("Move Divider")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingDivider>;
    // Written out instead of using footnoteAndReminders, which reads a footnoteID from the record;
    // here only the reminder anchor is filled in.
    traits.deletionStatus = [](const FloatingDivider &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingDivider, record.id, {}};
        return status;
    };
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingDivider>;
    return traits;
}
