#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingFileAttachment> floatingKindTraits<FloatingFileAttachment>()
{
    FloatingKindTraits<FloatingFileAttachment> traits{FloatingKind::file};
    traits.name = QStringLiteral("File");
    traits.recordList = &NoteRecord::floatingFileAttachments;
    traits.wrapShrink = 3;
    traits.nudge = {true, 3, QStringLiteral("Move File")};
    traits.label = &CommonKindTraits::spokenLabel<FloatingFileAttachment>;
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingFileAttachment>(
        ReminderAnchor::Kind::floatingFile);
    return traits;
}
