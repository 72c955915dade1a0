#pragma once

#include "model/values/Geometry.h"

// What a press inside the program does to an open context popover, decided from the facts of
// the press alone: it may close the popover, and it may be kept from its target.
namespace ContextPopoverClickRule {

// The note's bottom-right corner (its resize grip) and its side margins keep the popover.
inline constexpr double keepingCornerSize = 34;
inline constexpr double leftChromeMargin = 21;
inline constexpr double rightChromeMargin = 12;

enum class Outcome {
    Pass,
    CloseAndPass,
    CloseAtOnceAndPass, // without the fade
    CloseAndSwallow,
};

struct Press
{
    bool insidePopover = false;
    // A modal window, a sheet or the folder prompt of the note, or a tour step about the popover.
    bool held = false;
    bool inSheet = false;
    bool rightButton = false;
    bool inNoteWindow = false;
    bool onTextView = false;
    bool inTitleBand = false;
    // The title's accessory or close button, which act on their own.
    bool onTitleControl = false;
    bool peekedOut = false;
    // In the text view, y downward.
    Point inText;
    Size textSize;
};

Outcome decide(const Press &press);

} // namespace ContextPopoverClickRule
