#include "objects/cards/ContactCardGeometry.h"

#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/ReferenceCardGeometry.h"

#include <algorithm>

namespace ContactCardGeometry {

namespace {

// A body this large stacks the pills under the details.
constexpr double tallBodyWidth = 240;
constexpr double tallBodyHeight = 82;
constexpr double pillRowReserve = 47;

// The resize holds the frame within these (the body limits plus the margins).
constexpr double resizeCeilingHeight = largestBodyHeight + 2 * margin;

} // namespace

int optionalDetailCount(const FloatingContactCard &card)
{
    return int(card.extraPhone.has_value()) + int(card.extraEmail.has_value()) +
           int(card.address.has_value());
}

double minimumBodyWidth(const FloatingContactCard &card)
{
    return ReferenceCardGeometry::contactMinimumBody(card).width;
}

double minimumBodyHeight(const FloatingContactCard &card)
{
    return ReferenceCardGeometry::contactMinimumBody(card).height;
}

Size bodySize(const FloatingContactCard &card, double layoutWidth)
{
    const double widest = std::min(layoutWidth + widthBeyondLayout, largestBodyWidth);
    return {std::min(std::max(card.widthPoints, minimumBodyWidth(card)), widest),
            std::min(std::max(card.heightPoints, minimumBodyHeight(card)), largestBodyHeight)};
}

Size resizedFrameSize(const FloatingContactCard &card, Size proposed, double stripWidth,
                      double layoutWidth)
{
    const double span = std::max(layoutWidth, 0.0) + widthBeyondLayout;
    const double width =
        std::min(std::min(span, largestBodyWidth) + margin + stripWidth,
                 std::max(proposed.width, minimumBodyWidth(card) + margin + stripWidth));
    const double height = std::min(
        resizeCeilingHeight,
        std::max(proposed.height, minimumBodyHeight(card) + 2 * margin));
    return {width, height};
}

Rect bodyInFrame(Size frameSize, double stripWidth)
{
    return {margin, margin, std::max(frameSize.width - margin - stripWidth, 0.0),
            std::max(frameSize.height - 2 * margin, 0.0)};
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
