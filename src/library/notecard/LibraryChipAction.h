#pragma once

struct FloaterThumb;

// What a click on one of a note card's attachment chips does, decided afresh from the chip's
// attachment each time: files by their category, other objects by their kind.
enum class LibraryChipAction {
    playInPlace,
    openFolder,
    quickLook,
    openCodeBlock,
    showContact,
    revealObject,
    showAttachmentList,
    openLink,
    openNoteEmbed,
    runShortcut,
};

namespace LibraryChipActions {

// Audio with a file plays in the chip; a folder opens; any other file previews; code opens its
// editor, contacts show their card, links, embedded notes and shortcuts run their control, the
// other objects open in their note; media without a file shows the attachment list.
LibraryChipAction of(const FloaterThumb &thumb);

} // namespace LibraryChipActions
