/*
 * Sizes and paints the pill. countWidth() measures in the font paintCount() draws with, so its
 * result can serve as the content width for frame(), whose rectangle both paint functions take.
 */
#include "widgets/bubbles/BubblePill.h"

#include "model/appearance/SurfaceColors.h"
#include "model/bubbles/StackBubbleLook.h"
#include "model/values/Rgb.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>

namespace {

constexpr double countPoints = 11;

QFont countFont()
{
    return Fonts::system(countPoints, QFont::Bold);
}

} // namespace

namespace BubblePill {

// The bubble's layout is given with y upward from the bottom edge; Qt paints from the top.
QRectF frame(double contentWidth)
{
    using namespace StackBubbleLook;
    // Were the minimum 20 and the padding 6, content 5 wide would give 20 and content 14 wide 26.
    const double width = std::max(pillMinimumWidth, contentWidth + 2 * pillPadding);
    // Flips the centre's y: in a view 60 high, a centre 45 above the bottom lies 15 below the top,
    // and the pill starts half its height above that.
    return {pillCentre.x - width / 2, viewSide - pillCentre.y - pillHeight / 2, width, pillHeight};
}

double countWidth(const QString &count)
{
    return QFontMetricsF(countFont()).horizontalAdvance(count);
}

void paintPlate(QPainter &painter, const QRectF &frame, const Rgb &accent)
{
    // Without a pen the plate ends at the frame; an outline would straddle its edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent.toQColor());
    painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
}

void paintCount(QPainter &painter, const QRectF &frame, const Rgb &accent, const QString &count)
{
    painter.setFont(countFont());
    painter.setPen(SurfaceColors::contrastingTextColor(accent).toQColor());
    painter.drawText(frame, Qt::AlignCenter, count);
}

} // namespace BubblePill
