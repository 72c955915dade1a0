/*
 * Breaks cell text into lines, cuts them to a rectangle and paints them. Measuring and drawing
 * share the same line breaking, so a height measured at a width matches the lines drawn at that
 * width. Placing then keeps the lines that fit and gives each an offset from the rectangle's
 * corner. One way of drawing places the lines on each call and can colour links; the other places
 * them once as static text and repaints them at any origin.
 */
#include "objects/tables/view/TableText.h"

#include "model/tables/CellParagraphStyle.h"
#include "objects/tables/view/TableLayout.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <cmath>
#include <limits>

namespace {

constexpr double smallestFittedPoints = 8;
constexpr double fittingTolerance = 0.5;

// A line remembers where it began in the whole text, because links are given in whole-text offsets
// and must be moved into the line's own.
struct LaidLine
{
    QString text;
    // Offset of the line's text in the whole text (UTF-16).
    qsizetype start = 0;
    bool elided = false;
};

// The lines the text makes at the width: its paragraphs, each wrapped when the style wraps,
// each elided at its tail otherwise.
QList<LaidLine> laidLines(const QString &text, const QFont &font, double width,
                          const CellParagraphStyle &style)
{
    QList<LaidLine> lines;
    const QFontMetricsF metrics(font);
    const bool wraps = style.option.wrapMode() != QTextOption::NoWrap;
    qsizetype paragraphStart = 0;
    for (const QStringView paragraph : QStringView(text).split(u'\n')) {
        if (!wraps) {
            const QString whole = paragraph.toString();
            const QString shown =
                metrics.horizontalAdvance(whole) > width
                    ? metrics.elidedText(whole, Qt::ElideRight, std::max(width, 0.0))
                    : whole;
            lines.append({shown, paragraphStart, shown != whole});
        } else {
            QTextLayout layout(paragraph.toString(), font);
            QTextOption option = style.option;
            // Whatever wrapping mode the style names, a word wider than the cell is broken inside
            // rather than left to overflow.
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The width must be set before the line's start and length are read, since it
                // decides how much text the line takes and where the next one begins.
                line.setLineWidth(std::max(width, 0.0));
                lines.append({paragraph.mid(line.textStart(), line.textLength()).toString(),
                              paragraphStart + line.textStart(), false});
            }
            layout.endLayout();
            if (paragraph.isEmpty())
                lines.append({QString(), paragraphStart, false});
        }
        // The extra 1 steps over the line feed that the split removed: in "ab\ncd" the second
        // paragraph starts at 3.
        paragraphStart += paragraph.size() + 1;
    }
    return lines;
}

double xOffset(const CellParagraphStyle &style, double width, double lineWidth)
{
    const Qt::Alignment alignment = style.option.alignment();
    if (alignment & Qt::AlignHCenter)
        return (width - lineWidth) / 2;
    if (alignment & Qt::AlignRight)
        return width - lineWidth;
    return 0;
}

// The links' parts inside one drawn line, in the line's own offsets.
QList<QTextLayout::FormatRange> linkFormats(const TableText::Run &run, const LaidLine &line,
                                            qsizetype shownLength)
{
    // A link that spans a wrap is split between its lines. One at location 5 with length 6 gives
    // characters 5 to 8 of a line that starts at 0 and shows 8 characters, then 0 to 3 of the next
    // line, which starts at 8. Links wholly outside the line end up with an empty range and are
    // skipped.
    QList<QTextLayout::FormatRange> formats;
    // An elided line shows its first characters and the ellipsis: links reach only those.
    const qsizetype visible = line.elided ? std::max<qsizetype>(shownLength - 1, 0) : shownLength;
    for (const TextHyperlink &link : run.links) {
        const qsizetype from = std::max<qsizetype>(link.location - line.start, 0);
        const qsizetype to = std::min<qsizetype>(link.location + link.length - line.start, visible);
        if (to <= from)
            continue;
        QTextCharFormat format;
        format.setForeground(run.linkColor);
        format.setFontUnderline(true);
        formats.append({int(from), int(to - from), format});
    }
    return formats;
}

// A shown line: its text (cut, with the ellipsis, where it does not fit or more follows) and
// where it starts from the rectangle's top-left corner.
struct PlacedLine
{
    LaidLine line;
    QPointF offset;
};

// The lines that fit a rectangle of the size: the first always, then each that fits, the last
// of them with an ellipsis when more text follows.
QList<PlacedLine> placedLines(const QString &text, QSizeF size, const QFont &font,
                              const CellParagraphStyle &style)
{
    QList<PlacedLine> placed;
    if (text.isEmpty() || size.width() <= 0 || size.height() <= 0)
        return placed;
    const double lineHeight = TableLayout::lineHeight(font);
    const QFontMetricsF metrics(font);
    const QList<LaidLine> lines = laidLines(text, font, size.width(), style);
    const QString ellipsis(QChar(0x2026));
    double top = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool lastShown = i + 1 < lines.size() && top + 2 * lineHeight > size.height() + 0.5;
        LaidLine shown = lines[i];
        // A line already cut for its width has its ellipsis. Any other gets one even if its own
        // text fits, to show that text follows, and loses characters only when the ellipsis needs
        // the room.
        if (lastShown && !shown.elided) {
            shown.text =
                metrics.horizontalAdvance(shown.text + ellipsis) <= size.width()
                    ? shown.text + ellipsis
                    : metrics.elidedText(shown.text + ellipsis, Qt::ElideRight, size.width());
            shown.elided = true;
        }
        // Measured after the cut, so that centred and right-aligned lines are placed by the text
        // really shown. The rounding and leading in the line height are split evenly above and
        // below the glyphs.
        const double width = metrics.horizontalAdvance(shown.text);
        placed.append({shown, QPointF(xOffset(style, size.width(), width),
                                      top + (lineHeight - metrics.height()) / 2)});
        top += lineHeight;
        if (lastShown)
            break;
    }
    return placed;
}

} // namespace

namespace TableText {

double measuredHeight(const QString &text, const QFont &font, double width,
                      const CellParagraphStyle &style)
{
    return double(laidLines(text, font, width, style).size()) * TableLayout::lineHeight(font);
}

QFont fittedFont(const QString &text, const QFont &font, double width)
{
    if (width <= 0 || text.isEmpty())
        return font;
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    if (widest <= width)
        return font;
    const double points = font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF();
    const double fitted = std::max(points * width / widest, smallestFittedPoints);
    if (std::abs(fitted - points) <= fittingTolerance)
        return font;
    return Fonts::sized(font, fitted);
}

void draw(QPainter &painter, const Run &run, const CellParagraphStyle &style)
{
    const QList<PlacedLine> lines = placedLines(run.text, run.rect.size(), run.font, style);
    if (lines.isEmpty())
        return;
    painter.save();
    painter.setPen(run.color);
    for (const PlacedLine &placed : lines) {
        QTextLayout layout(placed.line.text, run.font);
        layout.setFormats(linkFormats(run, placed.line, placed.line.text.size()));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // The line was already wrapped or cut when it was placed, so it gets unlimited width here;
        // a real limit could break it again and lose the rest, as only one line is created.
        // Alignment is already in the offset.
        line.setLineWidth(std::numeric_limits<float>::max());
        layout.endLayout();
        layout.draw(&painter, run.rect.topLeft() + placed.offset);
    }
    painter.restore();
}

// Breaks, cuts and offsets depend on the text, size, font and style, so a change to any of them
// needs a new preparation. Position and colour are given at drawing time and do not.
Prepared prepare(const QString &text, QSizeF size, const QFont &font,
                 const CellParagraphStyle &style)
{
    Prepared prepared{font, {}};
    for (const PlacedLine &placed : placedLines(text, size, font, style)) {
        QStaticText line(placed.line.text);
        // Without this, text that looks like markup could be rendered as rich text instead of
        // shown as typed.
        line.setTextFormat(Qt::PlainText);
        line.prepare(QTransform(), font);
        prepared.lines.append({placed.offset, line});
    }
    return prepared;
}

// Sets the font the lines were prepared with, as static text is laid out anew when the painter's
// font differs. The painter keeps this font and pen afterwards, unlike in the drawing of a run,
// which restores them.
void draw(QPainter &painter, const Prepared &prepared, QPointF origin, const QColor &color)
{
    if (prepared.lines.isEmpty())
        return;
    painter.setFont(prepared.font);
    painter.setPen(color);
    for (const auto &[offset, line] : prepared.lines)
        painter.drawStaticText(origin + offset, line);
}

QRectF inset(const QRectF &rect, QPointF amount)
{
    // The corner moves by the full inset even when nothing is left: a width of 20 inset by 11
    // becomes 0, not -2.
    return {rect.left() + amount.x(), rect.top() + amount.y(),
            std::max(rect.width() - 2 * amount.x(), 0.0),
            std::max(rect.height() - 2 * amount.y(), 0.0)};
}

} // namespace TableText
