/*
 * Computes the layout of a file chip and paints its parts: a sheet icon with a folded corner, the
 * extension on it and the name below. Everything is placed relative to the rectangle passed in,
 * with the icon rectangle serving both the sheet and the extension label. Each painting function
 * saves and restores the painter, so they can be called in any order without passing on pen, font
 * or hints, though the label must follow the sheet or be covered by it.
 */
#include "editor/inline/files/chips/FileChipDrawing.h"

#include "editor/inline/files/chips/FileChipTheme.h"
#include "model/objects/media/FileAttachmentNames.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QRectF>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double cornerRadius = 7;
constexpr double foldSide = 14;

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

// A sheet with rounded corners whose top-right corner is cut off by the fold.
QPainterPath bodyPath(const QRectF &r)
{
    // Runs clockwise from the top edge, just right of the rounded top-left corner.
    QPainterPath path;
    path.moveTo(r.left() + cornerRadius, r.top());
    path.lineTo(r.right() - foldSide, r.top());
    path.lineTo(r.right(), r.top() + foldSide);
    path.lineTo(r.right(), r.bottom() - cornerRadius);
    // Qt measures arc angles anticlockwise from the right, so a sweep of -90 goes clockwise: from
    // 0, the right edge, round to the bottom edge. The square is twice the radius, 14 by 14, and
    // touches both edges.
    path.arcTo(QRectF(r.right() - 2 * cornerRadius, r.bottom() - 2 * cornerRadius, 2 * cornerRadius,
                      2 * cornerRadius),
               0, -90);
    path.lineTo(r.left() + cornerRadius, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * cornerRadius, 2 * cornerRadius, 2 * cornerRadius),
               -90, -90);
    path.lineTo(r.left(), r.top() + cornerRadius);
    // From 180, the left edge, up to the top, which ends exactly at the starting point.
    path.arcTo(QRectF(r.left(), r.top(), 2 * cornerRadius, 2 * cornerRadius), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

namespace FileChipDrawing {

// Centred across the chip and flush with its top, which leaves the space below for the name line.
QRectF iconRect(const QRectF &chip)
{
    return QRectF(chip.center().x() - iconWidth / 2, chip.top(), iconWidth, iconHeight);
}

QRectF nameLineRect(const QRectF &chip)
{
    return QRectF(chip.left(), chip.top() + nameLineTop, chip.width(), nameLineHeight);
}

// Upper case comes before the cut because it can lengthen text, as "ß" becomes "SS". "docx" gives
// "DOCX" and "pages" gives "PAGE".
QString extensionLabel(const QString &extension)
{
    const QString upper = extension.toUpper();
    return upper.size() >= 5 ? upper.left(4) : upper;
}

// If removing the extension leaves nothing, the whole filename is used, so the line does not go
// blank for that reason.
QString shownName(const QString &filename)
{
    const QString base = FileAttachmentNames::withoutExtension(filename);
    return FileAttachmentNames::displayName(base.isEmpty() ? filename : base);
}

} // namespace FileChipDrawing

void drawFileChipIcon(QPainter &painter, const FileChipTheme &theme, bool isHovered, bool isPressed,
                      const QRectF &icon)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath body = bodyPath(icon);
    const QColor ink = theme.inkColor();
    painter.fillPath(body, theme.bodyColor());
    // Pressed wins over hovered when both are set, with the stronger tint of 0.12 against 0.06. It
    // lies under the outline and fold, which keep their own strength.
    if (isPressed || isHovered)
        painter.fillPath(body, withAlpha(ink, isPressed ? 0.12 : 0.06));
    painter.strokePath(body, QPen(withAlpha(ink, 0.18), 0.75));
    // The triangle's long side is the cut edge of the sheet and its right angle points inwards, so
    // it reads as the corner turned down.
    QPainterPath fold;
    fold.moveTo(icon.right() - foldSide, icon.top());
    fold.lineTo(icon.right(), icon.top() + foldSide);
    fold.lineTo(icon.right() - foldSide, icon.top() + foldSide);
    fold.closeSubpath();
    painter.fillPath(fold, withAlpha(ink, 0.22));
    painter.restore();
}

void drawFileChipExtension(QPainter &painter, const QString &extension, const FileChipTheme &theme,
                           const QRectF &icon)
{
    const QString label = FileChipDrawing::extensionLabel(extension);
    if (label.isEmpty())
        return;
    QFont font = Fonts::system(11, QFont::DemiBold);
    // Set before measuring, so the width below includes the added spacing.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(label);
    const double h = metrics.height();
    painter.save();
    painter.setFont(font);
    painter.setPen(withAlpha(theme.inkColor(), 0.88));
    // The box is as large as the label and ends 6 above the icon's bottom edge. Clipping is off so
    // that rounding in the measured width cannot trim a letter.
    painter.drawText(QRectF(icon.center().x() - w / 2, icon.bottom() - h - 6, w, h),
                     Qt::AlignCenter | Qt::TextDontClip, label);
    painter.restore();
}

void drawFileChipName(QPainter &painter, const QString &filename, const FileChipTheme &theme,
                      const QRectF &line)
{
    const QFont font = Fonts::system(theme.namePoints());
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(theme.nameColor());
    // A name too wide for the line loses its middle, so its beginning and end both stay readable.
    // The extension is left out here because the icon carries it.
    painter.drawText(
        line, Qt::AlignCenter,
        metrics.elidedText(FileChipDrawing::shownName(filename), Qt::ElideMiddle, line.width()));
    painter.restore();
}
