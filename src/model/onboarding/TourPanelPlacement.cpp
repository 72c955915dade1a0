/*
 * Works out where tour panels stand next to the tray item, menus, popovers, the jot bar, the
 * Spring, the Fan and the preferences window. The y axis points up, so an origin is the panel's
 * lower left corner. Functions that return a layout add the arrow's 7 points to the width for a
 * side arrow and to the height for a top or bottom one; those that return a point place the size
 * as given. The usual course is a wanted origin, then bounds from the visible frame, then the
 * arrow.
 */
#include "model/onboarding/TourPanelPlacement.h"

#include <algorithm>

namespace TourPanelPlacement {

namespace {

constexpr double arrowSpan = 7;
constexpr double menuArrowPosition = 34;
// An open menu is taken to reach this far left of the screen's right edge at least.
constexpr double menuReach = 300;
constexpr double menuGap = 8;
constexpr double menuDrop = 150;
constexpr double itemGap = 10;
constexpr double edge = 8;
constexpr double fanRise = 183.32999999999998;
constexpr double popoverGap = 14;
constexpr double toolbarDrop = 32;
// Where the middle of the popover's insert grid is taken to stand below its top until it says.
constexpr double insertGridDropBeforeReport = 238;

// At least `margin` inside the low edge, then, where the extent fits, inside the high edge.
double keepInside(double value, double lo, double hi, double extent, double margin)
{
    // The upper bound is never below the lower one, so an extent that does not fit keeps the low
    // edge: from 0 to 100 with extent 120 and margin 8 the result is 8.
    return clampHighWins(value, lo + margin, std::max(lo + margin, hi - extent - margin));
}

} // namespace

OnboardingAnchoredCalloutLayout besideTrayItem(const Size &callout, const Rect &item,
                                               const Rect &visible, const std::optional<Rect> &menu)
{
    const Size panel(callout.width + arrowSpan, callout.height);
    // In a 1440 wide frame with the item at 1300 and no menu, the anchor is 1140, and a 326 wide
    // callout lands at 1140 - 333 - 8 = 799.
    double anchorX = std::min(visible.maxX() - menuReach, item.minX());
    if (menu)
        anchorX = std::min(anchorX, menu->minX());
    const double x = std::max(anchorX - panel.width - menuGap, visible.minX() + edge);
    // A tray in the lower half puts the panel 160 points above the item; otherwise the panel's top
    // is 160 below it. Each branch bounds only the edge it moves towards.
    const bool trayAtBottom = item.midY() < visible.midY();
    double y = 0;
    if (trayAtBottom)
        y = std::min(item.maxY() + itemGap + menuDrop, visible.maxY() - panel.height - edge);
    else
        y = std::max(item.minY() - itemGap - panel.height - menuDrop, visible.minY() + edge);
    // The arrow stays 34 below the panel's top and does not follow the item.
    return {panel, {x, y}, {OnboardingCalloutArrow::Edge::Trailing, menuArrowPosition}};
}

OnboardingAnchoredCalloutLayout besideMenu(const Size &callout, const Rect &menu,
                                           const Rect &visible)
{
    const Size panel(callout.width + arrowSpan, callout.height);
    const double x = std::max(menu.minX() - panel.width - menuGap, visible.minX() + edge);
    // The panel's top lines up with the menu's unless the frame pushes it.
    const double y = clampHighWins(menu.maxY() - panel.height, visible.minY() + edge,
                                   visible.maxY() - panel.height - edge);
    return {panel, {x, y}, {OnboardingCalloutArrow::Edge::Trailing, menuArrowPosition}};
}

OnboardingAnchoredCalloutLayout besidePopover(const Size &callout, const Rect &popover,
                                              const Rect &visible, OnboardingStep step,
                                              std::optional<double> insertGridMidY)
{
    const Size panel(callout.width + arrowSpan, callout.height);
    const double right = popover.maxX() + popoverGap;
    // The right side is preferred; the left is taken without testing whether it fits, leaving the
    // bounds on x to pull the panel in.
    const bool goesLeft = right + panel.width > visible.maxX();
    const double wantedX = goesLeft ? popover.minX() - popoverGap - panel.width : right;
    // insertGridMidY counts down from the popover's top. With that top at 600, the toolbar anchor
    // is 568 and the unreported grid's 362.
    const double anchorY =
        popover.maxY() - (step == OnboardingStep::InsertObjects
                              ? insertGridMidY.value_or(insertGridDropBeforeReport)
                              : toolbarDrop);
    // The upper bound is applied last, so a panel too large for the frame keeps its right and top
    // edges inside.
    const double x = std::min(visible.maxX() - panel.width, std::max(wantedX, visible.minX()));
    const double y = std::min(visible.maxY() - panel.height,
                              std::max(anchorY - panel.height / 2, visible.minY()));
    // Measured from the callout's top, so it still points at the anchor when pushed inside.
    return {
        panel,
        {x, y},
        {goesLeft ? OnboardingCalloutArrow::Edge::Trailing : OnboardingCalloutArrow::Edge::Leading,
         y + panel.height - anchorY}};
}

OnboardingAnchoredCalloutLayout underJotBar(const Size &callout, const std::optional<Rect> &bar,
                                            const Rect &visible)
{
    const double margin = 12;
    const Size panel(callout.width, callout.height + arrowSpan);
    // The bar's field sits this far above the bottom of its window.
    const double fieldRise = 39.269999999999996;
    // Without a bar the anchor is centred across the frame; a frame 900 high from 0 puts it at 900
    // - 252 - 70 = 578.
    const Point anchor = bar ? Point{bar->midX(), bar->minY() + fieldRise}
                             : Point{visible.midX(), visible.maxY() - 0.28 * visible.height() - 70};
    const Point lo{visible.minX() + margin, visible.minY() + margin};
    const Point hi{visible.maxX() - panel.width - margin, visible.maxY() - panel.height - margin};
    // Here the low bound wins when the panel does not fit, unlike in clampHighWins.
    const double x = std::min(std::max(lo.x, hi.x), std::max(anchor.x - panel.width / 2, lo.x));
    const double y = std::min(std::max(lo.y, hi.y), std::max(anchor.y - 4 - panel.height, lo.y));
    return {panel, {x, y}, {OnboardingCalloutArrow::Edge::Top, anchor.x - x}};
}

OnboardingAnchoredCalloutLayout besideSpring(const Size &callout, const Rect &anchor,
                                             const Rect &coverage, bool pointsAtSpring,
                                             const Rect &visible)
{
    using Edge = OnboardingCalloutArrow::Edge;
    const double gap = pointsAtSpring ? 14 : 6;
    const double margin = 12;
    const double w = callout.width;
    const double h = callout.height;
    // The side positions clear both rectangles, while the arrow aims at the anchor alone.
    const Rect u = anchor.united(coverage);
    const double rightX = u.maxX() + gap;
    const double leftX = u.minX() - gap - (w + arrowSpan);
    const bool rightFits = rightX + w + arrowSpan <= visible.maxX() - margin;
    const bool leftFits = leftX >= visible.minX() + margin;
    const bool preferRight = u.midX() <= visible.midX();
    std::optional<bool> goesRight;
    if (preferRight ? rightFits : leftFits)
        goesRight = preferRight;
    else if (preferRight ? leftFits : rightFits)
        goesRight = !preferRight;
    // Tests that a side was found, not that it is the right one: a stored false still enters and
    // places the panel on the left.
    if (goesRight) {
        const double y =
            keepInside(anchor.midY() - h / 2, visible.minY(), visible.maxY(), h, margin);
        return {{w + arrowSpan, h},
                {*goesRight ? rightX : leftX, y},
                {*goesRight ? Edge::Leading : Edge::Trailing, y + h - anchor.midY()}};
    }
    const double aboveY = u.maxY() + gap;
    const double belowY = u.minY() - gap - (h + arrowSpan);
    // Above also wins when neither place fits, and keepInside then pulls the panel in.
    const bool above =
        aboveY + h + arrowSpan <= visible.maxY() - margin || belowY < visible.minY() + margin;
    const Size panel(w, h + arrowSpan);
    const double x =
        keepInside(anchor.midX() - w / 2, visible.minX(), visible.maxX(), panel.width, margin);
    const double y =
        keepInside(above ? aboveY : belowY, visible.minY(), visible.maxY(), panel.height, margin);
    return {panel, {x, y}, {above ? Edge::Bottom : Edge::Top, anchor.midX() - x}};
}

// A panel too large for the frame keeps its lower left corner 12 points inside it.
Point centredIn(const Size &panel, const Rect &visible)
{
    const double margin = 12;
    return {keepInside(visible.midX() - panel.width / 2, visible.minX(), visible.maxX(),
                       panel.width, margin),
            keepInside(visible.midY() - panel.height / 2, visible.minY(), visible.maxY(),
                       panel.height, margin)};
}

Point fanCallout(const Size &callout, const std::optional<Rect> &fan, const Rect &visible,
                 OnboardingStep step, OnboardingFanLessonPhase phase)
{
    const Rect f = fan.value_or(visible);
    const double w = callout.width;
    const double h = callout.height;
    if (step == OnboardingStep::FanMode) {
        const double lift = phase == OnboardingFanLessonPhase::QuickJot ? 14 : 10;
        return {clampHighWins(f.midX() - w / 2, visible.minX() + edge, visible.maxX() - w - edge),
                clampHighWins(f.midY() + fanRise + lift, visible.minY() + edge,
                              visible.maxY() - h - edge)};
    }
    const double margin = 20;
    // The inset is 16% of the width, held between 60 and 150: a width of 300 gives 60, 600 gives
    // 96 and 1440 gives 150.
    const double x = f.minX() + std::clamp(0.16 * f.width(), 60.0, 150.0);
    return {keepInside(x, visible.minX(), visible.maxX(), w, margin),
            keepInside(f.midY() - h / 2, visible.minY(), visible.maxY(), h, margin)};
}

Point prefsCallout(const Size &callout, const std::optional<Rect> &window, const Rect &visible,
                   OnboardingStep step)
{
    const double w = callout.width;
    const double h = callout.height;
    const double margin = 20;
    if (!window)
        return {visible.maxX() - w - margin, visible.maxY() - h - margin};
    const Rect &p = *window;
    // This step lays the callout's top 52 points under the window's top, before clamping.
    if (step == OnboardingStep::DefaultStyle)
        return {
            clampHighWins(p.minX() + 293, visible.minX() + margin, visible.maxX() - w - margin),
            clampHighWins(p.maxY() - h - 52, visible.minY() + margin, visible.maxY() - h - margin)};
    // For Icons the callout's lower edge goes 290 points below the window's top; the other steps
    // reaching this line centre it on the window.
    const double wantedY = step == OnboardingStep::Icons ? p.maxY() - 290 : p.midY() - h / 2;
    const double y = clampHighWins(wantedY, visible.minY(), visible.maxY() - h);
    // Overlapping the window's right edge, else left of the window, else as far right as fits.
    if (p.maxX() - 28 + w <= visible.maxX())
        return {p.maxX() - 28, y};
    if (p.minX() - w - 12 >= visible.minX())
        return {p.minX() - w - 12, y};
    // For a 1440 wide frame from 0 and a 326 wide callout, a window from 300 to 1200 fails both
    // tests above (1498 and -38), leaving min(1098, 854) = 854, which lies over the window.
    return {std::max(visible.minX(), std::min(visible.maxX() - w - 16, p.maxX() - w - 20)), y};
}

} // namespace TourPanelPlacement
