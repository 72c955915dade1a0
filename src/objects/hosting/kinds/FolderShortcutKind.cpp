#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingFolderShortcut> floatingKindTraits<FloatingFolderShortcut>()
{
    FloatingKindTraits<FloatingFolderShortcut> traits{FloatingKind::folderShortcut};
    traits.name = QStringLiteral("Folder Embed");
    traits.recordList = &NoteRecord::floatingFolderShortcuts;
    traits.wrapShrink = 8;
    traits.nudge = {true, 8, QStringLiteral("Move Folder Embed")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingFolderShortcut &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingFolderShortcut &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingFolderShortcut, record.id, {}};
        return status;
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingFolderShortcut &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    return traits;
}
