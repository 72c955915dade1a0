#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingVideo> floatingKindTraits<FloatingVideo>()
{
    FloatingKindTraits<FloatingVideo> traits{FloatingKind::video};
    traits.name = QStringLiteral("Video");
    traits.recordList = &NoteRecord::floatingVideos;
    traits.wrapShrink = 8;
    traits.nudge = {true, 8, QStringLiteral("Move Video")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingVideo>;
    traits.deletionStatus =
        CommonKindTraits::footnoteAndReminders<FloatingVideo>(ReminderAnchor::Kind::floatingVideo);
    return traits;
}
