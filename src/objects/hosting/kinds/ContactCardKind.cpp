#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingContactCard> floatingKindTraits<FloatingContactCard>()
{
    FloatingKindTraits<FloatingContactCard> traits{FloatingKind::contactCard};
    traits.name = QStringLiteral("Contact Card");
    traits.recordList = &NoteRecord::floatingContactCards;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Contact Card")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingContactCard &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingContactCard &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingContactCard, record.id, {}};
        return status;
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingContactCard &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingContactCard &record) {
        return record.value;
    };
    return traits;
}
