/*
 * Describes floating link previews to the object host: the shared inset-body traits first, then
 * what deletion has to report and what a copy writes.
 */
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingLinkPreview> floatingKindTraits<FloatingLinkPreview>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingLinkPreview>(
        FloatingKind::linkPreview, QStringLiteral("Link"), &NoteRecord::floatingLinkPreviews, 6);
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingLinkPreview>(
        ReminderAnchor::Kind::floatingLinkPreview);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingLinkPreview>;
    // The line is the stored address alone, with no title or other preview text.
    traits.copyLine = [](const FloatingLinkPreview &record) {
        return record.urlString;
    };
    return traits;
}
