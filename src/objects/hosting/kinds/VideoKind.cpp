/*
 * Describes floating videos to the object host: the shared inset-body traits, with deletion made
 * to report a video's footnote and reminders. The copy hooks are left untouched.
 */
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingVideo> floatingKindTraits<FloatingVideo>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingVideo>(
        FloatingKind::video, QStringLiteral("Video"), &NoteRecord::floatingVideos, 8);
    traits.deletionStatus =
        CommonKindTraits::footnoteAndReminders<FloatingVideo>(ReminderAnchor::Kind::floatingVideo);
    return traits;
}
