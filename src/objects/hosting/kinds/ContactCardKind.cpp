#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingContactCard> floatingKindTraits<FloatingContactCard>()
{
    FloatingKindTraits<FloatingContactCard> traits{FloatingKind::contactCard};
    traits.name = QStringLiteral("Contact Card");
    traits.recordList = &NoteRecord::floatingContactCards;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Contact Card")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingContactCard>;
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingContactCard>(
        ReminderAnchor::Kind::floatingContactCard);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingContactCard>;
    traits.copyLine = [](const FloatingContactCard &record) {
        return record.value;
    };
    return traits;
}
