/*
 * Maps an attachment thumb to one click action by a chain of tests, category and file first and
 * then kind, with nothing stored, so a thumb that gains a file can get a different answer at the
 * next call.
 */
#include "library/notecard/LibraryChipAction.h"

#include "model/attachments/GridAttachmentCategory.h"
#include "model/previews/FloaterThumb.h"

namespace LibraryChipActions {

LibraryChipAction of(const FloaterThumb &thumb)
{
    using Kind = FloaterThumb::Kind;
    const GridAttachmentCategory category = GridAttachmentCategories::of(thumb);
    const bool hasFile = thumb.sidecarURL.has_value();
    if (category == GridAttachmentCategory::audio && hasFile)
        return LibraryChipAction::playInPlace;
    // Tested ahead of the plain file case, since a folder's own sidecar URL would otherwise send
    // it to quickLook.
    if (category == GridAttachmentCategory::folder)
        return LibraryChipAction::openFolder;
    if (hasFile)
        return LibraryChipAction::quickLook;
    // From here on the thumb has no file. There is no default label, so a compiler that checks
    // enum switches can point out a kind added later.
    switch (thumb.kind) {
    case Kind::code:
        return LibraryChipAction::openCodeBlock;
    case Kind::contact:
        return LibraryChipAction::showContact;
    case Kind::link:
        return LibraryChipAction::openLink;
    case Kind::noteEmbed:
        return LibraryChipAction::openNoteEmbed;
    case Kind::shortcut:
        return LibraryChipAction::runShortcut;
    case Kind::textBox:
    case Kind::table:
    case Kind::checklist:
    case Kind::shape:
    case Kind::clicker:
    case Kind::progress:
    case Kind::focusTimer:
    case Kind::mindMap:
    case Kind::countdown:
        return LibraryChipAction::revealObject;
    case Kind::image:
    case Kind::video:
    case Kind::audio:
    case Kind::file:
    case Kind::folder:
        break;
    }
    return LibraryChipAction::showAttachmentList;
}

} // namespace LibraryChipActions
