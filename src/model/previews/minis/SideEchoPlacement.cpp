#include "model/previews/minis/SideEchoPlacement.h"

#include <algorithm>

namespace SideEchoPlacement {

double fraction(double sourceX)
{
    // Written so that a value that is not a number also ends at 0.
    if (!(sourceX > 0))
        return 0;
    return std::min(sourceX, 1.0);
}

double overhang(StructuredCardPreview::Kind kind)
{
    constexpr double fileIconOverhang = 16;
    return kind == StructuredCardPreview::Kind::fileEmbed ? fileIconOverhang : 0;
}

double leadingX(double width, double miniWidth, double fraction, double overhang)
{
    const double slack = std::max(0.0, width - miniWidth);
    const double centred = width * fraction - miniWidth / 2;
    return std::min(std::max(centred, -overhang), slack + overhang);
}

} // namespace SideEchoPlacement
