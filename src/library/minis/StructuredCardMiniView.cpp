/*
 * Compares two minis' inputs to tell whether one built from either would look and act the same.
 * The full test adds the preview to the comparison of what the card hands in.
 */
#include "library/minis/StructuredCardMiniView.h"

bool StructuredCardMiniView::showsTheSameAs(const StructuredCardPreview &preview,
                                            const StructuredCardMiniView &fields) const
{
    return this->preview == preview && cardAddsTheSameAs(fields);
}

bool StructuredCardMiniView::cardAddsTheSameAs(const StructuredCardMiniView &fields) const
{
    // Callbacks are compared only by being present, as std::function has no equality between two
    // functions; two different ones both count as set. The video controller is compared by
    // address.
    return textColor == fields.textColor &&
           inWrapRow == fields.inWrapRow && codeHeightCap == fields.codeHeightCap &&
           referenceWidth == fields.referenceWidth && noteBottomHex == fields.noteBottomHex &&
           noteHeaderHex == fields.noteHeaderHex && noteTheme == fields.noteTheme &&
           bool(onActivate) == bool(fields.onActivate) &&
           bool(onChecklistItemToggle) == bool(fields.onChecklistItemToggle) &&
           bool(onObjectControlTap) == bool(fields.onObjectControlTap) &&
           bool(interceptsObjectEdit) == bool(fields.interceptsObjectEdit) &&
           bool(onInteractiveHover) == bool(fields.onInteractiveHover) &&
           fanNoteID == fields.fanNoteID && fanVideoPlayback == fields.fanVideoPlayback;
}
