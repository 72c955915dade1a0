#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingFolderShortcut> floatingKindTraits<FloatingFolderShortcut>()
{
    FloatingKindTraits<FloatingFolderShortcut> traits{FloatingKind::folderShortcut};
    traits.name = QStringLiteral("Folder Embed");
    traits.recordList = &NoteRecord::floatingFolderShortcuts;
    traits.wrapShrink = 8;
    traits.nudge = {true, 8, QStringLiteral("Move Folder Embed")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingFolderShortcut>;
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingFolderShortcut>(
        ReminderAnchor::Kind::floatingFolderShortcut);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingFolderShortcut>;
    return traits;
}
