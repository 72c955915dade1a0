#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingLinkPreview> floatingKindTraits<FloatingLinkPreview>()
{
    FloatingKindTraits<FloatingLinkPreview> traits{FloatingKind::linkPreview};
    traits.name = QStringLiteral("Link");
    traits.recordList = &NoteRecord::floatingLinkPreviews;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Link")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingLinkPreview>;
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingLinkPreview>(
        ReminderAnchor::Kind::floatingLinkPreview);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingLinkPreview>;
    traits.copyLine = [](const FloatingLinkPreview &record) {
        return record.urlString;
    };
    return traits;
}
