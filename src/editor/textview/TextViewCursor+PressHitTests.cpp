/*
 * Decides whether a point given in window coordinates lies on a title control, or on the note's
 * chrome rather than its text. Both tests first map the point into the view, then work with the
 * part of the view that is really shown, because the view may be scrolled or clipped. They only
 * read state and change nothing.
 */
#include "editor/textview/TextViewCursor.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/NoteTitleStrip.h"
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
    // Written as a negated comparison so that an alpha that is not a number also counts as not
    // shown.
    if (!control || control->isHidden() || !(alpha > titleControlShownAlpha))
        return false;
    const QRectF bounds(control->mapTo(&view, QPoint(0, 0)), QSizeF(control->size()));
    // Clipping to the shown part keeps a control that is scrolled out of sight from catching the
    // point.
    return bounds.intersected(visiblePart(view)).contains(viewPoint);
}

} // namespace

bool TextViewCursor::pointIsOnTitleControls(const QPointF &windowPoint) const
{
    const QPointF point = m_view.mapFrom(m_view.window(), windowPoint);
    const MirvoTitleCloseButton *close = m_view.titleStrip().embeddedTitleCloseButton();
    if (controlContains(close, close ? close->alphaValue() : 0, m_view, point))
        return true;
    // An accessory without a fader counts as fully opaque, so only its host's own hidden state
    // matters.
    const OpacityFader *accessoryAlpha = m_view.titleStrip().embeddedTitleAccessoryAlpha();
    return controlContains(m_view.titleStrip().embeddedTitleAccessoryHost(),
                           accessoryAlpha ? accessoryAlpha->value() : 1, m_view, point);
}

bool TextViewCursor::pointIsOnChrome(const QPointF &windowPoint) const
{
    const QPointF point = m_view.mapFrom(m_view.window(), windowPoint);
    // The view may be taller than its window: the corner and the title are where it shows.
    const QRectF shown = visiblePart(m_view);
    if (point.x() >= shown.right() + 1 - chromeResizeCornerSide &&
        point.y() >= shown.bottom() + 1 - chromeResizeCornerSide)
        return true;
    const double titleHeight = m_view.titleStrip().hasEmbeddedTitleField()
                                   ? m_view.embeddedTitleBand().height()
                                   : m_view.textContainerInset().height();
    // The title height is measured from the scrolled top: with visibleTop at 200 and a height of
    // 30, points above y 230 are chrome.
    if (point.y() < m_view.visibleTop() + titleHeight)
        return true;
    if (const std::optional<QRectF> band = m_view.embeddedTitleBand().rect();
        band && band->contains(point))
        return true;
    // The side margins use the view's full width: at a width of 300, x below 21 or from 288 on is
    // chrome.
    return point.x() < leftChromeMargin || point.x() >= m_view.width() - rightChromeMargin;
}
