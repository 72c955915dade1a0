/*
 * Decides whether a window point lies on the title controls or on the note's chrome. Both tests
 * map the point into view coordinates and take account of which part of the view is showing, so
 * scrolled content does not shift the answer.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/title/NoteTitleStrip.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "widgets/opacity/OpacityFader.h"

#include <QtGui/QRegion>

namespace {

constexpr double chromeResizeCornerSide = 34;
constexpr double leftChromeMargin = 21;
constexpr double rightChromeMargin = 12;
constexpr double titleControlShownAlpha = 0.001;

// The part of the view the scroll view shows, in view coordinates.
QRectF visiblePart(const QWidget &view)
{
    return QRectF(view.visibleRegion().boundingRect());
}

bool controlContains(const QWidget *control, double alpha, const QWidget &view,
                     const QPointF &viewPoint)
{
    // An opacity of exactly 0.001 still counts as hidden, and the negated comparison turns away a
    // NaN as well.
    if (!control || control->isHidden() || !(alpha > titleControlShownAlpha))
        return false;
    // The control's rectangle is cut to the visible part, so a piece of it that is scrolled out of
    // sight cannot be hit.
    const QRectF bounds(control->mapTo(&view, QPoint(0, 0)), QSizeF(control->size()));
    return bounds.intersected(visiblePart(view)).contains(viewPoint);
}

} // namespace

bool MirvoTextView::pointIsOnTitleControls(const QPointF &windowPoint) const
{
    const QPointF point = mapFrom(window(), windowPoint);
    const MirvoTitleCloseButton *close = titleStrip().embeddedTitleCloseButton();
    if (controlContains(close, close ? close->alphaValue() : 0, *this, point))
        return true;
    const OpacityFader *accessoryAlpha = titleStrip().embeddedTitleAccessoryAlpha();
    // An accessory without a fader counts as fully opaque.
    return controlContains(titleStrip().embeddedTitleAccessoryHost(),
                           accessoryAlpha ? accessoryAlpha->value() : 1, *this, point);
}

bool MirvoTextView::pointIsOnChrome(const QPointF &windowPoint) const
{
    const QPointF point = mapFrom(window(), windowPoint);
    // The view may be taller than its window: the corner and the title are where it shows.
    const QRectF shown = visiblePart(*this);
    if (point.x() >= shown.right() + 1 - chromeResizeCornerSide &&
        point.y() >= shown.bottom() + 1 - chromeResizeCornerSide)
        return true;
    const double titleHeight = titleStrip().hasEmbeddedTitleField() ? embeddedTitleHeight()
                                                                    : textContainerInset().height();
    // The title zone is measured from the visible top, so it moves with scrolling. Without an
    // embedded title field the top text inset takes the place of the title height.
    if (point.y() < visibleTop() + titleHeight)
        return true;
    if (const std::optional<QRectF> band = titleBand(); band && band->contains(point))
        return true;
    // The side margins are taken from the full view width: at a width of 300, x below 21 or from
    // 288 on is chrome.
    return point.x() < leftChromeMargin || point.x() >= width() - rightChromeMargin;
}
