/*
 * Paints one list row from back to front: the fill, a hairline on plain rows, the column contents,
 * and the drop indicator over them. paintEvent takes the colours once from colors() and passes
 * them on with the column rectangles, so the columns agree on selection and appearance. The fill
 * and the drop indicator instead follow animated values that change between repaints. Painting
 * itself changes no state of the row.
 */
#include "library/list/LibraryListRow.h"

#include "library/list/LibraryListColumns.h"
#include "library/list/LibraryListRow+Colors.h"
#include "model/appearance/ColorMath.h"
#include "model/library/LibraryRelativeDateText.h"
#include "model/noteinfo/ByteCountText.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/CardFonts.h"
#include "widgets/CardSymbols.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>

namespace {

constexpr double libraryRowPaintStackSpacing = 6;
constexpr double libraryRowPaintBadgePoints = 9;
constexpr double libraryRowPaintCirclePoints = 15;
constexpr double libraryRowPaintDetailPoints = 12;
constexpr double libraryRowPaintSwatch = 9;
constexpr double libraryRowPaintSwatchSpacing = 8;
constexpr double libraryRowPaintFolderIconSpacing = 4;
// Shown in place of a missing value: no folder name, or a size of zero.
constexpr auto libraryRowPaintDash = u"\u2014";

QFont::Weight libraryRowPaintWeight(bool isSelected)
{
    return isSelected ? QFont::DemiBold : QFont::Normal;
}

// One line of plain text, left-aligned and vertically centred in `box`, cut with an ellipsis.
// Returns the width it took.
double libraryRowPaintText(QPainter &painter, const QRectF &box, const QString &text,
                           const QFont &font, const QColor &color)
{
    // The room left in a column can be zero or negative once other parts have taken their share.
    // Returning 0 then leaves a caller's running x where it was.
    if (box.width() <= 0)
        return 0;
    const QFontMetricsF metrics(font);
    // Line breaks in a title would otherwise start a second line.
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QChar::LineSeparator, u' ');
    const QString shown = metrics.elidedText(line, Qt::ElideRight, box.width());
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    // Measures the elided text, not the full one, so that whatever follows sits right behind the
    // last visible character. The cap keeps the result within the box.
    return std::min(metrics.horizontalAdvance(shown), box.width());
}

// The select-mode circle: an outline, or a disc with the checkmark cut out of it.
void libraryRowPaintSelectCircle(QPainter &painter, const QPointF &centre, bool checked,
                                 const QColor &color)
{
    // 15 * 0.86 gives a disc 12.9 across. The title column reserves the symbol's natural width for
    // 15 points, not this diameter.
    const double diameter = libraryRowPaintCirclePoints * 0.86;
    QRectF disc(QPointF(), QSizeF(diameter, diameter));
    disc.moveCenter(centre);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!checked) {
        const double line = 1.25;
        painter.setPen(QPen(color, line));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the ellipse shrinks by half the line, 0.625 on each
        // side, to keep the ring's outer edge on the disc.
        painter.drawEllipse(disc.adjusted(line / 2, line / 2, -line / 2, -line / 2));
        painter.restore();
        return;
    }
    QPainterPath check;
    const double r = diameter / 2;
    // The tick's points are fractions of the radius, with y growing downwards. At r = 6.45 it runs
    // from about (-2.7, 0.1) down to (-0.8, 2.2) and up to (2.8, -2.1) around the centre.
    check.moveTo(centre + QPointF(-0.42 * r, 0.02 * r));
    check.lineTo(centre + QPointF(-0.12 * r, 0.34 * r));
    check.lineTo(centre + QPointF(0.44 * r, -0.32 * r));
    // The tick is an open line without an area, so it is first turned into an outline that can be
    // subtracted. The hole lets the row's fill show through, whatever its colour.
    QPainterPathStroker stroker;
    stroker.setWidth(0.2 * r);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath shape;
    shape.addEllipse(disc);
    painter.fillPath(shape.subtracted(stroker.createStroke(check)), color);
    painter.restore();
}

} // namespace

void LibraryListRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Colors look = colors();

    // This is the fill as far as its fade has come, while `look` already describes the final
    // state. Text colours therefore switch at once and only the background eases.
    const QColor fill = currentFill();
    if (fill.alpha() > 0) {
        RoundedFillStamp::fillSmooth(painter, QRectF(rect()).adjusted(8, 3, -8, -3), 8, fill);
    }
    // Depends on the state and not on the fading fill, so the hairline returns as soon as hover or
    // selection ends. It takes the lowest pixel row, with the same side inset of 8 as the fill.
    if (!look.isSelected && !look.showsHover) {
        QColor rule = look.primaryColor;
        rule.setAlphaF(0.07f);
        painter.fillRect(QRectF(8, rowHeight - 1, width() - 16, 1), rule);
    }

    const LibraryListColumns columns = LibraryListColumns::forWidth(width(), rowHeight);
    paintTitleColumn(painter, columns.title, look);
    paintFolderColumn(painter, columns.folder, look);

    const QFont::Weight weight = libraryRowPaintWeight(look.isSelected);
    // The text is relative to the moment of this paint, so it moves on only when the row is
    // painted again.
    libraryRowPaintText(painter, columns.modified,
                        libraryRelativeDateText(rowDate(), Scheduler::main().clock().now()),
                        Fonts::system(libraryRowPaintDetailPoints, weight),
                        look.rowText(look.secondary));

    const qint64 bytes = m_inputs.item.totalStorageBytes;
    // A size of zero gets the dash in the fainter tertiary grey; on a selected row both cases use
    // the selected text colour.
    libraryRowPaintText(painter, columns.size,
                        bytes > 0 ? ByteCountText::text(bytes)
                                  : QString::fromUtf16(libraryRowPaintDash),
                        CardFonts::digits(libraryRowPaintDetailPoints, weight),
                        look.rowText(bytes > 0 ? look.secondary : look.tertiary));

    paintColorColumn(painter, columns.color, look);
    if (m_dropOpacity > 0)
        paintDropIndicator(painter);
}

void LibraryListRow::paintTitleColumn(QPainter &painter, const QRect &column,
                                      const Colors &look) const
{
    const LibraryItem &item = m_inputs.item;
    // QRect::center() gives whole numbers, and the half moves to the middle of that pixel: a
    // column with top 0 and height 41 yields 20 + 0.5 = 20.5.
    const double middle = column.center().y() + 0.5;
    double x = column.left();
    if (m_inputs.selectMode) {
        const double side = CardSymbols::naturalSize(libraryRowPaintCirclePoints).width();
        libraryRowPaintSelectCircle(painter, QPointF(x + side / 2, middle), look.isSelected,
                                    look.isSelected ? look.selectedText : look.secondary);
        // From here on x is the left edge of whatever is drawn next, so the circle pushes the
        // title and its badges to the right.
        x += side + libraryRowPaintStackSpacing;
    }

    QList<const char16_t *> badges;
    if (item.isLocked)
        badges.append(u"lock.fill");
    if (item.isPinned)
        badges.append(u"star.fill");
    if (item.hasReminders)
        badges.append(item.remindersSilenced ? u"zzz" : u"alarm.fill");
    const double badgeSide = CardSymbols::naturalSize(libraryRowPaintBadgePoints).width();
    // Reserved before the title is drawn, so a long title is cut short in favour of its badges.
    // Each badge brings the gap before it: two badges 11 wide need 2 * (11 + 6) = 34.
    const double badgesWidth =
        badges.isEmpty() ? 0 : badges.size() * (badgeSide + libraryRowPaintStackSpacing);

    // An integer QRect's right() is left + width - 1, hence the + 1. When circle and badges need
    // more than the column has, the box gets width 0 and no title is drawn.
    const QRectF titleBox(x, column.top(), std::max(0.0, column.right() + 1 - x - badgesWidth),
                          column.height());
    // Advances by the width drawn and not by the box, so badges follow a short title directly
    // instead of standing at the column's edge.
    x += libraryRowPaintText(painter, titleBox, item.title, CardFonts::title(13),
                             look.rowText(look.primary));
    const QColor badgeColor = look.rowText(look.secondary);
    for (const char16_t *badge : badges) {
        x += libraryRowPaintStackSpacing;
        CardSymbols::draw(painter, QStringView(badge), QPointF(x + badgeSide / 2, middle),
                          libraryRowPaintBadgePoints, badgeColor);
        x += badgeSide;
    }
}

void LibraryListRow::paintFolderColumn(QPainter &painter, const QRect &column,
                                       const Colors &look) const
{
    const QString &names = m_inputs.item.folderNames;
    // Without a folder the dash stands alone at the column's left edge, with no icon, in the
    // faintest grey unless the row is selected.
    if (names.isEmpty()) {
        libraryRowPaintText(painter, column, QString::fromUtf16(libraryRowPaintDash),
                            Fonts::system(libraryRowPaintDetailPoints),
                            look.rowText(look.quaternary));
        return;
    }
    const QColor color = look.rowText(look.secondary);
    const double iconSide = CardSymbols::naturalSize(libraryRowPaintDetailPoints).width();
    CardSymbols::draw(painter, CardSymbols::Symbol::folder,
                      QPointF(column.left() + iconSide / 2, column.center().y() + 0.5),
                      libraryRowPaintDetailPoints, color);
    const double textLeft = column.left() + iconSide + libraryRowPaintFolderIconSpacing;
    libraryRowPaintText(
        painter, QRectF(textLeft, column.top(), column.right() + 1 - textLeft, column.height()),
        names, Fonts::system(libraryRowPaintDetailPoints, libraryRowPaintWeight(look.isSelected)),
        color);
}

void LibraryListRow::paintColorColumn(QPainter &painter, const QRect &column,
                                      const Colors &look) const
{
    const LibraryItem &item = m_inputs.item;
    QRectF swatch(column.left(), column.center().y() + 0.5 - libraryRowPaintSwatch / 2,
                  libraryRowPaintSwatch, libraryRowPaintSwatch);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        ColorMath::colorFromHex(look.isDark ? item.properBorderHex : item.accentHex).toQColor());
    painter.drawEllipse(swatch);
    QColor border = look.primaryColor;
    border.setAlphaF(look.isDark ? 0.16f : 0.12f);
    const double line = 0.5;
    // The edge goes over the finished disc, inset by 0.25 so that its 0.5 line stays within the 9
    // point swatch.
    painter.setPen(QPen(border, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(swatch.adjusted(line / 2, line / 2, -line / 2, -line / 2));

    // QRectF::right() is the true edge, so the swatch needs no + 1, unlike the integer column
    // below.
    const double textLeft = swatch.right() + libraryRowPaintSwatchSpacing;
    libraryRowPaintText(
        painter, QRectF(textLeft, column.top(), column.right() + 1 - textLeft, column.height()),
        item.colorName,
        Fonts::system(libraryRowPaintDetailPoints, libraryRowPaintWeight(look.isSelected)),
        look.isSelected ? look.selectedText : look.secondary);
}

void LibraryListRow::paintDropIndicator(QPainter &painter) const
{
    const QColor accent = QWidget::palette().color(QPalette::Highlight);
    // The capsule lies on the row's top edge. Its glow reaches up to 3 above that, where the
    // widget's bounds clip it.
    const QRectF capsule(20, 0, width() - 40, 2.5);
    painter.save();
    // Applies to glow and capsule alike, so both fade together with m_dropOpacity.
    painter.setOpacity(m_dropOpacity);
    painter.setPen(Qt::NoPen);
    // A soft glow of the accent at half strength, fading over 3 pt.
    for (int ring = 3; ring >= 1; --ring) {
        QColor glow = accent;
        // The alphas are 0.05, 0.1 and 0.15 for rings 3, 2 and 1. The rings overlap, so next to
        // the capsule all three add up to about 0.27, falling to 0.05 at the outer rim.
        glow.setAlphaF(float(0.5 * 0.3 * (4 - ring) / 3));
        painter.setBrush(glow);
        const QRectF grown = capsule.adjusted(-ring, -ring, ring, ring);
        painter.drawRoundedRect(grown, grown.height() / 2, grown.height() / 2);
    }
    painter.setBrush(accent);
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.restore();
}
