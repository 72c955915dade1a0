#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingFileAttachment> floatingKindTraits<FloatingFileAttachment>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingFileAttachment>(
        FloatingKind::file, QStringLiteral("File"), &NoteRecord::floatingFileAttachments, 3);
    // Unlike the other kinds, the note's object alpha does not reach these views.
    traits.takesObjectAlpha = false;
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingFileAttachment>(
        ReminderAnchor::Kind::floatingFile);
    return traits;
}
