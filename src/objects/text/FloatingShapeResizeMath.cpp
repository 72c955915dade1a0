/*
 * Works out one step of a corner drag as a pure function. The pointer's movement is turned into
 * the body's own axes, a new size is picked and limited, and the centre then moves by half the
 * growth, turned back to the owner's axes. Size and centre are measured from the start values in
 * the input, so nothing carries over between steps.
 */
#include "objects/text/FloatingShapeResizeMath.h"

#include <algorithm>
#include <cmath>

namespace FloatingShapeResizeMath {

namespace {

struct Signs
{
    double x;
    double y;
};

Signs signsOf(Corner corner)
{
    switch (corner) {
    case Corner::nw:
        return {-1, -1};
    case Corner::ne:
        return {1, -1};
    case Corner::sw:
        return {-1, 1};
    case Corner::se:
        break;
    }
    return {1, 1};
}

// Comparisons with NaN are false, so std::max would pass a NaN on as the size.
double orMinimum(double value)
{
    return std::isnan(value) ? ShapeGeometry::minimumSide : value;
}

} // namespace

Result step(const Input &input)
{
    constexpr double minimum = ShapeGeometry::minimumSide;
    const Signs sign = signsOf(input.corner);
    const double c = std::cos(input.rotation);
    const double s = std::sin(input.rotation);
    const double w0 = input.startSize.width;
    const double h0 = input.startSize.height;
    // The pointer's movement along the body's own axes.
    const double lx = input.delta.x * c + input.delta.y * s;
    const double ly = input.delta.y * c - input.delta.x * s;
    const double proposedWidth = w0 + sign.x * lx;
    const double proposedHeight = h0 + sign.y * ly;

    Size size;
    if (input.kind == FloatingShapeKind::emoji && w0 > 0 && h0 > 0) {
        const double fx = proposedWidth / w0;
        const double fy = proposedHeight / h0;
        // The side that changed more leads: 100 by 50 dragged to 110 by 60 gives factors 1.1 and
        // 1.2, so 120 by 60.
        const double dominant = std::abs(fy - 1) <= std::abs(fx - 1) ? fx : fy;
        const double least = std::max(minimum / w0, minimum / h0);
        const double greatest = input.maximumWidth / w0;
        const double factor =
            std::min(std::max(orMinimum(dominant), least), std::max(greatest, least));
        size = {factor * w0, factor * h0};
    } else {
        size = {std::min(std::max(orMinimum(proposedWidth), minimum), input.maximumWidth),
                std::max(orMinimum(proposedHeight), minimum)};
    }

    // Growing from 100 to 120 moves the centre 10 toward the dragged corner, which keeps the
    // opposite one still.
    const double shiftX = sign.x * (size.width - w0) / 2;
    const double shiftY = sign.y * (size.height - h0) / 2;
    return {size,
            {input.startCentre.x + shiftX * c - shiftY * s,
             input.startCentre.y + shiftX * s + shiftY * c}};
}

} // namespace FloatingShapeResizeMath
