/*
 * Describes the contact card kind: the common inset-body traits with an inset of 6, plus footnote
 * and reminder handling on deletion and its own clipboard formats.
 */
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingContactCard> floatingKindTraits<FloatingContactCard>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingContactCard>(
        FloatingKind::contactCard, QStringLiteral("Contact Card"),
        &NoteRecord::floatingContactCards, 6);
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingContactCard>(
        ReminderAnchor::Kind::floatingContactCard);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingContactCard>;
    // Only the card's value goes into the plain line, not its spoken label.
    traits.copyLine = [](const FloatingContactCard &record) {
        return record.value;
    };
    return traits;
}
