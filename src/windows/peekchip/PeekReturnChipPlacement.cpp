/*
 * Places the return chip's disc from the note's frame, then centres the square panel on it. The y
 * axis grows upwards here, so a larger y is higher on the screen.
 */
#include "windows/peekchip/PeekReturnChipPlacement.h"

namespace PeekReturnChipPlacement {

Point chipCentre(const Rect &note, PeekSide side, const std::optional<Rect> &visibleFrame)
{
    // A note peeked out to the right shows the pile its left edge.
    const bool peekedRight = side == PeekSide::Right;
    // For a note with left edge 100 and top 500, peeked right, the centre is (120.5, 520.5). The
    // disc's top is then 535, so the visible frame must reach at least 537.
    const Point above{peekedRight ? note.minX() + insetFromEdge + chipRadius
                                  : note.maxX() - insetFromEdge - chipRadius,
                      note.maxY() + gapAbove + chipRadius};
    if (!visibleFrame || visibleFrame->maxY() - topMargin >= above.y + chipRadius)
        return above;
    // In the same example the disc moves to (78.5, 485.5), its top level with the note's.
    return Point{peekedRight ? note.minX() - gapBeside - chipRadius
                             : note.maxX() + gapBeside + chipRadius,
                 note.maxY() - chipRadius};
}

Rect panelFrame(const Rect &note, PeekSide side, const std::optional<Rect> &visibleFrame)
{
    const Point centre = chipCentre(note, side, visibleFrame);
    return Rect(centre.x - panelSide / 2, centre.y - panelSide / 2, panelSide, panelSide);
}

} // namespace PeekReturnChipPlacement
