/*
 * Draws the toolbar's symbols as vector shapes, so they scale to any box and take any colour.
 * Coordinates are fractions of the box, with 0,0 at the top left and 1,1 at the bottom right, and
 * glyphPoint turns them into painter positions. The draw function sets up the pen, picks the shape
 * and restores the painter, so the helpers may change its font freely. The icon function runs the
 * same drawing into a pixmap for places that need a QIcon.
 */
#include "objects/code/toolbar/CodeToolbarGlyphs.h"

#include "widgets/glyphs/SymbolGlyphs.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <cmath>

namespace {

// For a box starting at 10 and 20 wide, an x of 0.25 lands at 15. Values are not clamped, so a
// fraction outside 0 to 1 falls outside the box.
QPointF glyphPoint(const QRectF &box, double x, double y)
{
    return {box.left() + x * box.width(), box.top() + y * box.height()};
}

// The font size follows the box height: 20 gives 19 pixels. It is kept at 1 or more because Qt
// does not accept a pixel size of zero. The changed font stays on the painter until the caller
// restores it.
void drawLetter(QPainter &painter, const QRectF &box, const QString &letter, bool italic)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(std::lround(box.height() * 0.95))));
    font.setWeight(QFont::Bold);
    font.setItalic(italic);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, letter);
}

// Text lines of a paragraph: the first and third full, the others shorter on the aligned side.
void drawParagraph(QPainter &painter, const QRectF &box, Qt::Alignment alignment)
{
    // Lines sit at heights 0.2, 0.4, 0.6 and 0.8. The second and fourth run from 0.1 to 0.6 for
    // left alignment, so their left ends stay flush with the full lines, and from 0.4 to 0.9 for
    // right. Any other alignment except justify is drawn centred, from 0.25 to 0.75.
    for (int line = 0; line < 4; ++line) {
        const double y = 0.2 + line * 0.2;
        const bool full = line % 2 == 0 || alignment == Qt::AlignJustify;
        double from = 0.1;
        double to = 0.9;
        if (!full) {
            if (alignment == Qt::AlignLeft)
                to = 0.6;
            else if (alignment == Qt::AlignRight)
                from = 0.4;
            else {
                from = 0.25;
                to = 0.75;
            }
        }
        painter.drawLine(glyphPoint(box, from, y), glyphPoint(box, to, y));
    }
}

// Draws three rows at heights 0.25, 0.5 and 0.75. Each line starts at 0.38, which leaves the space
// to its left for the number or bullet.
void drawList(QPainter &painter, const QRectF &box, bool numbered, const QColor &color)
{
    for (int line = 0; line < 3; ++line) {
        const double y = 0.25 + line * 0.25;
        painter.drawLine(glyphPoint(box, 0.38, y), glyphPoint(box, 0.9, y));
        if (numbered) {
            QFont font = painter.font();
            font.setPixelSize(std::max(1, int(std::lround(box.height() * 0.26))));
            font.setWeight(QFont::DemiBold);
            painter.setFont(font);
            // The number's box is 0.26 high and starts 0.13 above the row, so it is centred on the
            // line. It ends at 0.3, short of the line's start.
            painter.drawText(QRectF(glyphPoint(box, 0.0, y - 0.13), QSizeF(box.width() * 0.3,
                                                                     box.height() * 0.26)),
                             Qt::AlignCenter, QString::number(line + 1));
        } else {
            // The bullet is filled without an outline. Without the save and restore, the missing
            // pen would carry over and the next row's line would not be drawn.
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            const double r = box.width() * 0.06;
            painter.drawEllipse(glyphPoint(box, 0.16, y), r, r);
            painter.restore();
        }
    }
}

void drawStar(QPainter &painter, const QRectF &box)
{
    QPainterPath star;
    for (int point = 0; point < 10; ++point) {
        // Even points are the tips and odd ones the notches between them. Ten steps of 36 degrees,
        // starting straight up, make five tips.
        const double radius = point % 2 == 0 ? 0.45 : 0.19;
        const double angle = -M_PI / 2 + point * M_PI / 5;
        // The centre is a little below the middle because a five-pointed star reaches further up
        // than down: its top is at 0.08 and its lowest tips are near 0.89.
        const QPointF p = glyphPoint(box, 0.5 + radius * std::cos(angle), 0.53 + radius * std::sin(angle));
        point == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    painter.drawPath(star);
}

} // namespace

namespace CodeToolbarGlyphs {

// Leaves the painter as it found it, whichever symbol is drawn. Shapes start as outlines with no
// fill; a case that wants a filled shape sets its own brush. The switch has no default, so a new
// symbol draws nothing until it gets a case.
void draw(QPainter &painter, CodeToolbarSymbol symbol, const QRectF &box, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Strokes are a tenth of the box width, 1.6 for a box of 16, but not thinner than 1, so small
    // symbols stay visible.
    const double line = std::max(1.0, box.width() * 0.1);
    painter.setPen(QPen(color, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (symbol) {
    case CodeToolbarSymbol::TextSize:
        drawLetter(painter, QRectF(glyphPoint(box, 0.3, 0.05), box.size() * 0.7), QStringLiteral("A"),
                   false);
        drawLetter(painter, QRectF(glyphPoint(box, 0.0, 0.45), box.size() * 0.5), QStringLiteral("A"),
                   false);
        break;
    case CodeToolbarSymbol::Bold:
        drawLetter(painter, box, QStringLiteral("B"), false);
        break;
    case CodeToolbarSymbol::Italic:
        drawLetter(painter, box, QStringLiteral("I"), true);
        break;
    case CodeToolbarSymbol::Underline:
        // The letter is centred in the top four fifths of the box, which leaves room for the line
        // at 0.92.
        drawLetter(painter, box.adjusted(0, 0, 0, -box.height() * 0.2), QStringLiteral("U"), false);
        painter.drawLine(glyphPoint(box, 0.2, 0.92), glyphPoint(box, 0.8, 0.92));
        break;
    case CodeToolbarSymbol::Strikethrough:
        drawLetter(painter, box, QStringLiteral("S"), false);
        painter.drawLine(glyphPoint(box, 0.1, 0.52), glyphPoint(box, 0.9, 0.52));
        break;
    case CodeToolbarSymbol::Highlighter: {
        QPainterPath pen(glyphPoint(box, 0.55, 0.1));
        pen.lineTo(glyphPoint(box, 0.9, 0.45));
        pen.lineTo(glyphPoint(box, 0.5, 0.85));
        pen.lineTo(glyphPoint(box, 0.15, 0.5));
        pen.closeSubpath();
        painter.drawPath(pen);
        painter.drawLine(glyphPoint(box, 0.15, 0.5), glyphPoint(box, 0.05, 0.95));
        painter.drawLine(glyphPoint(box, 0.05, 0.95), glyphPoint(box, 0.5, 0.85));
        break;
    }
    case CodeToolbarSymbol::TextFormat:
        // Both letter boxes end at the same height, 0.2 + 0.65 and 0.35 + 0.5, both 0.85.
        drawLetter(painter, QRectF(glyphPoint(box, 0.0, 0.2), box.size() * 0.65), QStringLiteral("A"),
                   false);
        drawLetter(painter, QRectF(glyphPoint(box, 0.5, 0.35), box.size() * 0.5), QStringLiteral("a"),
                   false);
        break;
    case CodeToolbarSymbol::AlignLeft:
        drawParagraph(painter, box, Qt::AlignLeft);
        break;
    case CodeToolbarSymbol::AlignCenter:
        drawParagraph(painter, box, Qt::AlignHCenter);
        break;
    case CodeToolbarSymbol::AlignRight:
        drawParagraph(painter, box, Qt::AlignRight);
        break;
    case CodeToolbarSymbol::Justify:
        drawParagraph(painter, box, Qt::AlignJustify);
        break;
    case CodeToolbarSymbol::BulletList:
        drawList(painter, box, false, color);
        break;
    case CodeToolbarSymbol::NumberedList:
        drawList(painter, box, true, color);
        break;
    case CodeToolbarSymbol::Copy:
        painter.drawRoundedRect(QRectF(glyphPoint(box, 0.1, 0.3), box.size() * 0.6), line, line);
        painter.drawRoundedRect(QRectF(glyphPoint(box, 0.3, 0.1), box.size() * 0.6), line, line);
        break;
    case CodeToolbarSymbol::Checkmark:
        SymbolGlyphs::drawCheckmark(painter, box, color, line * 1.2);
        break;
    case CodeToolbarSymbol::Palette:
        SymbolGlyphs::drawPalette(painter, box, color);
        break;
    case CodeToolbarSymbol::Ellipsis:
        // The dots are filled only, so their size is the radius alone: in a box 20 wide the stroke
        // is 2 and each radius 1.8.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        for (const double x : {0.18, 0.5, 0.82})
            painter.drawEllipse(glyphPoint(box, x, 0.5), line * 0.9, line * 0.9);
        break;
    case CodeToolbarSymbol::ChevronDown:
        painter.drawPolyline(QList<QPointF>{glyphPoint(box, 0.2, 0.35), glyphPoint(box, 0.5, 0.65),
                                            glyphPoint(box, 0.8, 0.35)});
        break;
    case CodeToolbarSymbol::ChevronUpDown:
        painter.drawPolyline(QList<QPointF>{glyphPoint(box, 0.25, 0.4), glyphPoint(box, 0.5, 0.15),
                                            glyphPoint(box, 0.75, 0.4)});
        painter.drawPolyline(QList<QPointF>{glyphPoint(box, 0.25, 0.6), glyphPoint(box, 0.5, 0.85),
                                            glyphPoint(box, 0.75, 0.6)});
        break;
    case CodeToolbarSymbol::Star:
        drawStar(painter, box);
        break;
    case CodeToolbarSymbol::Stack:
        // The diamonds are 0.3 high but only 0.22 apart, so neighbouring outlines overlap. The
        // last one ends at 0.94, inside the box.
        for (int layer = 0; layer < 3; ++layer) {
            const double y = 0.2 + layer * 0.22;
            painter.drawPolygon(QList<QPointF>{glyphPoint(box, 0.5, y), glyphPoint(box, 0.9, y + 0.15),
                                               glyphPoint(box, 0.5, y + 0.3), glyphPoint(box, 0.1, y + 0.15)});
        }
        break;
    case CodeToolbarSymbol::ArrowRightCircle:
        // Pulled in by half the stroke, so the outer edge of the circle touches the box and does
        // not cross it.
        painter.drawEllipse(box.adjusted(line / 2, line / 2, -line / 2, -line / 2));
        painter.drawLine(glyphPoint(box, 0.3, 0.5), glyphPoint(box, 0.7, 0.5));
        painter.drawPolyline(QList<QPointF>{glyphPoint(box, 0.52, 0.32), glyphPoint(box, 0.7, 0.5),
                                            glyphPoint(box, 0.52, 0.68)});
        break;
    case CodeToolbarSymbol::ArrowLeftRight:
        painter.drawLine(glyphPoint(box, 0.1, 0.36), glyphPoint(box, 0.9, 0.36));
        painter.drawPolyline(QList<QPointF>{glyphPoint(box, 0.72, 0.18), glyphPoint(box, 0.9, 0.36),
                                            glyphPoint(box, 0.72, 0.54)});
        painter.drawLine(glyphPoint(box, 0.1, 0.64), glyphPoint(box, 0.9, 0.64));
        painter.drawPolyline(QList<QPointF>{glyphPoint(box, 0.28, 0.46), glyphPoint(box, 0.1, 0.64),
                                            glyphPoint(box, 0.28, 0.82)});
        break;
    case CodeToolbarSymbol::Document:
        painter.drawPolygon(QList<QPointF>{glyphPoint(box, 0.2, 0.08), glyphPoint(box, 0.62, 0.08),
                                           glyphPoint(box, 0.8, 0.26), glyphPoint(box, 0.8, 0.92),
                                           glyphPoint(box, 0.2, 0.92)});
        for (const double y : {0.45, 0.6, 0.75})
            painter.drawLine(glyphPoint(box, 0.33, y), glyphPoint(box, 0.67, y));
        break;
    case CodeToolbarSymbol::CodeBrackets:
        painter.drawPolyline(QList<QPointF>{glyphPoint(box, 0.3, 0.25), glyphPoint(box, 0.05, 0.5),
                                            glyphPoint(box, 0.3, 0.75)});
        painter.drawPolyline(QList<QPointF>{glyphPoint(box, 0.7, 0.25), glyphPoint(box, 0.95, 0.5),
                                            glyphPoint(box, 0.7, 0.75)});
        painter.drawLine(glyphPoint(box, 0.58, 0.18), glyphPoint(box, 0.42, 0.82));
        break;
    }
    painter.restore();
}

// Renders a square icon for the application's device pixel ratio. The side is in logical pixels:
// 16 at a ratio of 2 makes a 32 by 32 pixmap that still shows at 16. Without an application object
// the ratio falls back to 1.
QIcon icon(CodeToolbarSymbol symbol, const QColor &color, int side)
{
    const double ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // One logical pixel is left free on each side, so a side of 16 gives a drawing box of 14.
    draw(painter, symbol, QRectF(1, 1, side - 2, side - 2), color);
    // Painting ends before the pixmap is passed on, so the icon is made from a finished pixmap
    // that no painter still holds.
    painter.end();
    return QIcon(pixmap);
}

} // namespace CodeToolbarGlyphs
