#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingLinkPreview> floatingKindTraits<FloatingLinkPreview>()
{
    FloatingKindTraits<FloatingLinkPreview> traits{FloatingKind::linkPreview};
    traits.name = QStringLiteral("Link");
    traits.recordList = &NoteRecord::floatingLinkPreviews;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Link")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingLinkPreview &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingLinkPreview &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingLinkPreview, record.id, {}};
        return status;
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingLinkPreview &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingLinkPreview &record) {
        return record.urlString;
    };
    return traits;
}
