#include "library/minis/StructuredCardMiniView.h"

bool StructuredCardMiniView::showsTheSameAs(const StructuredCardMiniView &other) const
{
    return preview == other.preview && textColor == other.textColor &&
           inWrapRow == other.inWrapRow && codeHeightCap == other.codeHeightCap &&
           referenceWidth == other.referenceWidth && noteBottomHex == other.noteBottomHex &&
           noteHeaderHex == other.noteHeaderHex && noteTheme == other.noteTheme &&
           bool(onActivate) == bool(other.onActivate) &&
           bool(onChecklistItemToggle) == bool(other.onChecklistItemToggle) &&
           bool(onObjectControlTap) == bool(other.onObjectControlTap) &&
           bool(interceptsObjectEdit) == bool(other.interceptsObjectEdit) &&
           bool(onInteractiveHover) == bool(other.onInteractiveHover) &&
           fanNoteID == other.fanNoteID && fanVideoPlayback == other.fanVideoPlayback;
}
