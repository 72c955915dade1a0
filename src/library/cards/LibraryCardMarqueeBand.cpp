/*
 * Paints the marquee's rectangle on a see-through child widget that covers the whole viewport. The
 * marquee's bandChanged runs follow, which shows, hides or repaints the widget; paintEvent then
 * asks the marquee for the band again, so no copy of the rectangle is kept here. An event filter
 * on the viewport keeps the two the same size.
 */
#include "library/cards/LibraryCardMarqueeBand.h"

#include "library/cards/LibraryCardMarquee.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double marqueeBandRadius = 2;
constexpr double marqueeBandFillOpacity = 0.14;
constexpr double marqueeBandBorderOpacity = 0.55;
constexpr double marqueeBandBorderWidth = 1;
// A band no wider and no taller than this is the pointer back beside its start: not drawn.
constexpr double marqueeBandSmallest = 1;

} // namespace

LibraryCardMarqueeBand::LibraryCardMarqueeBand(LibraryCardMarquee &marquee, QWidget *viewport)
    : QWidget(viewport), m_marquee(&marquee)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(viewport->rect());
    viewport->installEventFilter(this);
    connect(&marquee, &LibraryCardMarquee::bandChanged, this, &LibraryCardMarqueeBand::follow);
    connect(&marquee, &QObject::destroyed, this, &QWidget::hide);
    hide();
}

LibraryCardMarqueeBand::~LibraryCardMarqueeBand() = default;

bool LibraryCardMarqueeBand::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the base class returns false, so the viewport still gets its resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void LibraryCardMarqueeBand::follow()
{
    const Rect band = m_marquee ? m_marquee->band() : Rect();
    // One long side is enough: a band of 40 by 0.5 is drawn, one of 1 by 1 is not.
    const bool drawn = m_marquee && m_marquee->isBanding() &&
                       (band.width() > marqueeBandSmallest || band.height() > marqueeBandSmallest);
    // isHidden reads this widget's own flag. isVisible is also false while a parent is hidden, and
    // would call show again on each change.
    if (drawn && isHidden()) {
        raise(); // above the grid's content, which the scroll area may have set later
        show();
    } else if (!drawn && !isHidden()) {
        hide();
    }
    if (drawn)
        update();
}

void LibraryCardMarqueeBand::paintEvent(QPaintEvent *)
{
    if (!m_marquee)
        return;
    // The band is in library-window coordinates; this widget covers the viewport.
    const Rect band = m_marquee->band();
    const QPointF topLeft = mapFrom(window(), band.origin.toQPointF());
    const QRectF rect(topLeft, band.size.toQSizeF());

    QColor accent = palette().color(QPalette::Highlight);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath fill;
    fill.addRoundedRect(rect, marqueeBandRadius, marqueeBandRadius);
    accent.setAlphaF(marqueeBandFillOpacity);
    painter.fillPath(fill, accent);

    // The border lies inside the band's edge.
    const double half = marqueeBandBorderWidth / 2;
    accent.setAlphaF(marqueeBandBorderOpacity);
    QPen pen(accent, marqueeBandBorderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path. With a width of 1 the inset is 0.5 a side, so a band of 10
    // by 6 gets a path of 9 by 5 with radius 1.5, and the stroke's outer edge meets the fill's.
    const QRectF border = rect.adjusted(half, half, -half, -half);
    // A band no more than 1 wide or high leaves no path inside it; the fill alone shows it.
    if (border.width() > 0 && border.height() > 0)
        painter.drawRoundedRect(border, marqueeBandRadius - half, marqueeBandRadius - half);
}
