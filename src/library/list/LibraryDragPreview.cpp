/*
 * Measures and paints the picture shown for a drag of one or more notes. The layout step works
 * purely in logical units: it reserves room for the fixed parts, elides the title into what is
 * left and places the pieces from left to right around a common middle line. The render step calls
 * it first, sizes a pixmap from the result and draws each piece in the rectangle it was given.
 * Both steps take their fonts from the same helpers, so the measured text and the drawn text
 * agree.
 */
#include "library/list/LibraryDragPreview.h"

#include "model/appearance/ColorMath.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibrarySelectionColors.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPalette>

namespace {

constexpr double dragPreviewMaximumWidth = 300;
constexpr double dragPreviewPaddingX = 12;
constexpr double dragPreviewPaddingY = 8;
constexpr double dragPreviewSpacing = 8;
constexpr double dragPreviewDotDiameter = 9;
constexpr double dragPreviewBadgePaddingX = 6;
constexpr double dragPreviewBadgePaddingY = 1;
constexpr double dragPreviewCornerRadius = 8;
constexpr double dragPreviewStrokeOpacity = 0.12;
constexpr double dragPreviewPrimaryOpacity = 0.85;

QFont dragPreviewTitleFont()
{
    return Fonts::system(13, QFont::DemiBold);
}

QFont dragPreviewBadgeFont()
{
    return Fonts::system(11, QFont::Bold);
}

// The window's text colour: readable on the window background whatever the appearance.
QColor dragPreviewPrimary(const QPalette &palette, double opacity)
{
    return ColorMixing::withOpacity(palette.color(QPalette::WindowText), opacity);
}

} // namespace

namespace LibraryDragPreview {

// Without a badge the fixed parts take 24 + 9 + 8 = 41, which leaves the title 259 of the 300. A
// badge whose number is 7 wide measures 7 + 12 = 19 and takes another 8 of spacing, so the title's
// room falls to 232. A short title shrinks the whole preview instead of leaving a gap.
Layout layout(const LibraryItem &item, int count)
{
    Layout result;
    const QFontMetricsF titleMetrics(dragPreviewTitleFont());
    QSizeF badgeSize;
    if (count >= 2) {
        result.badgeText = QString::number(count);
        const QFontMetricsF badgeMetrics(dragPreviewBadgeFont());
        badgeSize =
            QSizeF(badgeMetrics.horizontalAdvance(*result.badgeText) + 2 * dragPreviewBadgePaddingX,
                   badgeMetrics.height() + 2 * dragPreviewBadgePaddingY);
    }
    // What the title may take once the dot, the badge and the padding have their room.
    const double fixedWidth = 2 * dragPreviewPaddingX + dragPreviewDotDiameter +
                              dragPreviewSpacing +
                              (result.badgeText ? dragPreviewSpacing + badgeSize.width() : 0);
    // A very wide badge could use up the whole width, and the room must not go negative.
    const double titleRoom = std::max(0.0, dragPreviewMaximumWidth - fixedWidth);
    result.titleText = titleMetrics.elidedText(item.title, Qt::ElideRight, titleRoom);
    // Rounding up keeps a fractional advance from being cut off, and the minimum stops that
    // rounding from pushing the preview past its maximum width.
    const double titleWidth =
        std::min(titleRoom, std::ceil(titleMetrics.horizontalAdvance(result.titleText)));

    // With no badge, badgeSize is still a default QSizeF of height -1, which never wins this
    // maximum.
    const double contentHeight =
        std::max({dragPreviewDotDiameter, titleMetrics.height(), badgeSize.height()});
    result.size = QSizeF(fixedWidth + titleWidth, contentHeight + 2 * dragPreviewPaddingY);
    const double middle = result.size.height() / 2;
    double x = dragPreviewPaddingX;
    result.dot = QRectF(x, middle - dragPreviewDotDiameter / 2, dragPreviewDotDiameter,
                        dragPreviewDotDiameter);
    x += dragPreviewDotDiameter + dragPreviewSpacing;
    result.title = QRectF(x, middle - titleMetrics.height() / 2, titleWidth, titleMetrics.height());
    x += titleWidth + dragPreviewSpacing;
    if (result.badgeText)
        result.badge = QRectF(QPointF(x, middle - badgeSize.height() / 2), badgeSize);
    return result;
}

QPixmap render(const LibraryItem &item, int count, bool isDark, double devicePixelRatio)
{
    const Layout shape = layout(item, count);
    // The pixmap is sized in device pixels, so 200 by 32 at a ratio of 2 gives 400 by 64. Setting
    // the ratio afterwards lets the painting below use the layout's logical coordinates unchanged.
    QPixmap pixmap((shape.size * devicePixelRatio).toSize());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    const QRectF bounds(QPointF(0, 0), shape.size);
    // A pen of width 1 reaches half a unit to each side of the path, so the inset keeps the
    // outline inside the pixmap.
    background.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), dragPreviewCornerRadius,
                              dragPreviewCornerRadius);
    // Background, outline and title follow the application's palette; isDark affects only the dot
    // and the badge.
    const QPalette palette = QGuiApplication::palette();
    painter.fillPath(background, palette.color(QPalette::Window));
    painter.setPen(QPen(dragPreviewPrimary(palette, dragPreviewStrokeOpacity), 1));
    painter.drawPath(background);

    painter.setPen(Qt::NoPen);
    painter.setBrush(
        ColorMath::colorFromHex(isDark ? item.properBorderHex : item.accentHex).toQColor());
    painter.drawEllipse(shape.dot);

    painter.setFont(dragPreviewTitleFont());
    painter.setPen(dragPreviewPrimary(palette, dragPreviewPrimaryOpacity));
    painter.drawText(shape.title, Qt::AlignLeft | Qt::AlignVCenter, shape.titleText);

    if (shape.badgeText) {
        // The text colour is derived from the tint, so the tint has to be worked out first.
        const Rgb tint = librarySelectionTint(item.accentHex, isDark, item.noteTheme);
        const Rgb text = librarySelectionTextColor(tint, item.textHex);
        const double radius = shape.badge.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint.toQColor());
        painter.drawRoundedRect(shape.badge, radius, radius);
        painter.setFont(dragPreviewBadgeFont());
        painter.setPen(text.toQColor());
        painter.drawText(shape.badge, Qt::AlignCenter, *shape.badgeText);
    }
    return pixmap;
}

} // namespace LibraryDragPreview
