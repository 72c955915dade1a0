/*
 * Decides from one press whether an open popover closes and whether the press goes on, with the
 * first matching test winning.
 */
#include "windows/context/ContextPopoverClickRule.h"

namespace ContextPopoverClickRule {

Outcome decide(const Press &press)
{
    if (press.insidePopover || press.held || press.inSheet)
        return Outcome::Pass;
    if (press.rightButton)
        return Outcome::CloseAtOnceAndPass;
    if (!press.inNoteWindow)
        return Outcome::CloseAndPass;
    if (!press.onTextView)
        return Outcome::Pass;
    // Comes before the corner and margin tests, so those never apply to a band press off its
    // controls.
    if (press.inTitleBand && !press.onTitleControl)
        return press.peekedOut ? Outcome::Pass : Outcome::CloseAndSwallow;
    const Point at = press.inText;
    const Size size = press.textSize;
    // Both edges must be near, so only the bottom right corner keeps the popover open.
    if (at.x >= size.width - keepingCornerSize && at.y >= size.height - keepingCornerSize)
        return Outcome::Pass;
    if (at.x < leftChromeMargin || at.x >= size.width - rightChromeMargin)
        return Outcome::Pass;
    return Outcome::CloseAndPass;
}

} // namespace ContextPopoverClickRule
