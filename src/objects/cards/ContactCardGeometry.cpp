#include "objects/cards/ContactCardGeometry.h"

#include "model/objects/FloatingContactCard.h"

#include <algorithm>

namespace ContactCardGeometry {

namespace {

// A body this large stacks the pills under the details.
constexpr double tallBodyWidth = 240;
constexpr double tallBodyHeight = 82;
constexpr double pillRowReserve = 47;

} // namespace

Rect bodyRect(const FloatingContactCard &card)
{
    const int extraDetailLines = int(card.extraPhone.has_value()) +
                                 int(card.extraEmail.has_value()) + int(card.address.has_value());
    const double neededWidth = 160 + 40 * std::max(card.extraDetailCount() - 2, 0);
    const double neededHeight = 48 + 17 * extraDetailLines;
    const double width =
        std::min(std::max(card.widthPoints, neededWidth), FloatingContactCard::maximumWidth);
    const double height =
        std::min(std::max(card.heightPoints, neededHeight), FloatingContactCard::maximumHeight);
    return {card.x, card.y, width, height};
}

Rect avatarRect(const Rect &body)
{
    const bool tall = body.size.width >= tallBodyWidth && body.size.height >= tallBodyHeight;
    const Rect band = tall ? Rect{body.minX(), body.minY() + 4, body.size.width,
                                  std::max(0.0, body.size.height - pillRowReserve)}
                           : body;
    const double side = std::min(44.0, std::max(30.0, band.size.height - 8));
    const double inset = tall ? 12 : 8;
    return {body.minX() + inset, band.midY() - side / 2, side, side};
}

} // namespace ContactCardGeometry
