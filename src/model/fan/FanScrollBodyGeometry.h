#pragma once

// The arithmetic of a card's scrolling body: where the offset is kept when the heights change,
// where the content is drawn, and how strongly its top and bottom edges fade where more content
// lies beyond them. Points.
namespace FanScrollBodyGeometry {

// Content hidden beyond an edge by this little leaves the edge hard.
constexpr double deadZone = 2;
// The top band is this share of the bottom band's height.
constexpr double topBandShare = 0.7;

// How far each band fades out: 0 keeps the edge hard, 1 fades it to transparent.
struct Amounts
{
    double top = 0;
    double bottom = 0;

    bool operator==(const Amounts &) const = default;
};

double topBandHeight(double fade);
Amounts amounts(double offset, double maxScroll, double fade);

// `value` on the nearest whole device pixel, halves away from zero; a scale below 1 counts as 1.
double snappedToPixels(double value, double displayScale);
// The top of the content in the window: pulled down by the stretch, up by the offset.
double contentTop(double offset, double overscroll, double displayScale);

// The end while following the bottom, else the offset kept inside 0…maxScroll.
double syncTarget(double offset, double maxScroll, bool followsBottom);

} // namespace FanScrollBodyGeometry
