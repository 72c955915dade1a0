/*
 * Computes where floating objects may lie on a text view and keeps the title above an object being
 * handled. The text container's inset, the layout width and the title give a content band, and
 * clampedOrigin() holds a body inside it at the left, right and top. New objects take a free spot
 * from the host and pass through the same clamp.
 */
#include "objects/hosting/FloatingObjectsShared.h"

#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/objects/cards/ReferenceCardGeometry.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingInsertionOrigin.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>
#include <cmath>

namespace FloatingObjectsShared {

namespace {

// Doubles, rounds and halves: 10.3 gives 20.6, then 21, then 10.5.
double roundedToHalf(double value)
{
    return std::round(value * 2) / 2;
}

} // namespace

bool rectsEqualRounded(const Rect &a, const Rect &b)
{
    return roundedToHalf(a.minX()) == roundedToHalf(b.minX()) &&
           roundedToHalf(a.minY()) == roundedToHalf(b.minY()) &&
           roundedToHalf(a.width()) == roundedToHalf(b.width()) &&
           roundedToHalf(a.height()) == roundedToHalf(b.height());
}

double cardBadgeStripWidth(int badgeCount)
{
    return ReferenceCardGeometry::badgeStripWidth(ReferenceCardFrame::link(), badgeCount);
}

// Clamps the body's edges and then converts back to the view's origin. In a band from 0 to 100, a
// body 40 wide that starts 5 into its view, proposed at 70, has its left edge at 75; that is held
// to 60, so the origin becomes 55. There is no limit at the bottom.
Point clampedOrigin(Point proposed, const Rect &body, const ContentBand &band)
{
    double left = proposed.x + body.minX();
    double top = proposed.y + body.minY();
    const double width = body.width();
    double maxLeft = std::isfinite(width) && width >= 0 ? band.maxX - width : band.maxX;
    // Keeps the right limit from falling left of the band when the body is wider than it.
    maxLeft = std::max(maxLeft, band.minX);
    if (!std::isfinite(left))
        left = band.minX;
    if (!std::isfinite(top))
        top = band.minY;
    left = std::min(maxLeft, std::max(left, band.minX));
    top = std::max(top, band.minY);
    return {left - body.minX(), top - body.minY()};
}

double floatingContentTopInset(const MirvoTextView &view, double a, double b)
{
    const QSizeF inset = textContainerInset(view);
    // A title of some height takes precedence over an accessory. It counts from the inset's width
    // and ignores `a`: an inset 20 wide and a title 50 high give 69 when `b` is 0.
    if (embeddedTitleBand(view).height() > 0)
        return inset.width() + embeddedTitleBand(view).height() - 1 - b;
    // The accessory stands where the title would: objects keep below the whole inset.
    if (titleStripForObjects(view).embeddedTitleAccessoryHost())
        return inset.height();
    return inset.height() + a - b;
}

ContentBand contentBand(const MirvoTextView &view)
{
    const double inset = textContainerInset(view).width();
    // A negative layout width counts as 0, so the band is at least 18 wide. With an inset of 20
    // and a layout width of 600 it runs from 11 to 629.
    return {inset - 9, inset + std::max(floatingLayoutWidth(view), 0.0) + 9,
            floatingContentTopInset(view) - 8};
}

Point insertionOrigin(const MirvoTextView &textView, const Size &size)
{
    const Size body{std::max(size.width, 0.0), std::max(size.height, 0.0)};
    const FloatingObjectHost &host = floatingObjectHost(textView);
    const Point spot = host.freeInsertionOrigin(body, host.fallbackInsertionOrigin(body));
    // The host's spot, free or fallback, is clamped too, so an insert starts within the same
    // limits.
    return clampedOrigin(spot, {0, 0, body.width, body.height}, contentBand(textView));
}

void raiseForGesture(MirvoTextView &owner, QWidget &view)
{
    // The order matters: raise() puts the view above all its siblings, so title views among them
    // must be raised afterwards to end up on top.
    view.raise();
    titleStripForObjects(owner).raiseEmbeddedTitleViews();
    titleStripForObjects(owner).layoutEmbeddedTitle(visibleTop(owner));
}

} // namespace FloatingObjectsShared
