/*
 * Describes the folder shortcut kind: the common inset-body traits with an inset of 8, plus
 * deletion and clipboard handling. It sets no copyLine. Its name also forms the nudge's action
 * name, "Move Folder Embed".
 */
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingFolderShortcut> floatingKindTraits<FloatingFolderShortcut>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingFolderShortcut>(
        FloatingKind::folderShortcut, QStringLiteral("Folder Embed"),
        &NoteRecord::floatingFolderShortcuts, 8);
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingFolderShortcut>(
        ReminderAnchor::Kind::floatingFolderShortcut);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingFolderShortcut>;
    return traits;
}
