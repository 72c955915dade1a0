/*
 * Sizes the marker's square box: cap height 9 gives 16, 10 gives 17.
 */
#include "editor/footnotes/FootnoteMarkerGeometry.h"

namespace FootnoteMarkerGeometry {

double side(std::optional<double> capHeight)
{
    if (!capHeight)
        return 18;
    if (*capHeight <= 9)
        return 16;
    return *capHeight + 4 + 3;
}

} // namespace FootnoteMarkerGeometry
