#include "objects/tables/view/TableText.h"

#include "model/tables/CellParagraphStyle.h"
#include "objects/tables/view/TableLayout.h"
#include "platform/desktop/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <cmath>
#include <limits>

namespace {

constexpr double smallestFittedPoints = 8;
constexpr double fittingTolerance = 0.5;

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
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(std::max(width, 0.0));
                lines.append({paragraph.mid(line.textStart(), line.textLength()).toString(),
                              paragraphStart + line.textStart(), false});
            }
            layout.endLayout();
            if (paragraph.isEmpty())
                lines.append({QString(), paragraphStart, false});
        }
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
    if (run.text.isEmpty() || run.rect.width() <= 0 || run.rect.height() <= 0)
        return;
    const double lineHeight = TableLayout::lineHeight(run.font);
    const QFontMetricsF metrics(run.font);
    const QList<LaidLine> lines = laidLines(run.text, run.font, run.rect.width(), style);
    const QString ellipsis(QChar(0x2026));
    painter.save();
    painter.setPen(run.color);
    double top = run.rect.top();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool moreBelow = i + 1 < lines.size();
        const bool lastShown = moreBelow && top + 2 * lineHeight > run.rect.bottom() + 0.5;
        QString shown = lines[i].text;
        // The last line that fits says that more text follows it.
        if (lastShown && !lines[i].elided)
            shown = metrics.horizontalAdvance(shown + ellipsis) <= run.rect.width()
                        ? shown + ellipsis
                        : metrics.elidedText(shown + ellipsis, Qt::ElideRight, run.rect.width());
        LaidLine drawn = lines[i];
        drawn.elided = drawn.elided || lastShown;
        QTextLayout layout(shown, run.font);
        layout.setFormats(linkFormats(run, drawn, shown.size()));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(std::numeric_limits<float>::max());
        layout.endLayout();
        const double x =
            run.rect.left() + xOffset(style, run.rect.width(), line.naturalTextWidth());
        layout.draw(&painter, QPointF(x, top + (lineHeight - line.height()) / 2));
        top += lineHeight;
        if (lastShown)
            break;
    }
    painter.restore();
}

QRectF inset(const QRectF &rect, QPointF amount)
{
    return {rect.left() + amount.x(), rect.top() + amount.y(),
            std::max(rect.width() - 2 * amount.x(), 0.0),
            std::max(rect.height() - 2 * amount.y(), 0.0)};
}

} // namespace TableText
