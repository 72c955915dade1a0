/*
 * Fits text into a width, a number of lines and a height, and paints the result. fit() breaks the
 * text anew at each candidate size, from the largest down, and stops at the first that fits. If
 * none does, it keeps the smallest size and cuts the last line that has room. paint() takes the
 * font, lines and line height from that result and breaks nothing again.
 */
#include "library/minis/MiniTextFit.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QRectF>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtGui/QTextOption>
#include <algorithm>
#include <cmath>

namespace MiniTextFit {

namespace {

struct BrokenLine
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// Line breaks as QTextLayout makes them: at words, inside a word only when it is too long.
QList<BrokenLine> breakLines(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<BrokenLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 0.0));
        lines.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return lines;
}

QString lineText(const QString &text, const BrokenLine &line)
{
    QString piece = text.mid(line.start, line.length);
    // The range of a broken line includes its trailing spaces and separator, which would shift
    // centred or right-aligned text.
    while (!piece.isEmpty() && (piece.back().isSpace() || piece.back() == QChar::LineSeparator))
        piece.chop(1);
    return piece;
}

// The sizes tried, largest first: whole points down to the smallest allowed.
QList<double> candidateSizes(double points, double minimumScale)
{
    const double smallest = points * std::clamp(minimumScale, 0.0, 1.0);
    QList<double> sizes;
    // 11 points at a scale of 0.5 gives 11, 10, 9, 8, 7, 6 and then 5.5; at a scale of 1 only 11
    // is tried.
    for (double size = points; size > smallest; size -= 1)
        sizes.append(size);
    // Added in every case, so the list is never empty, and never below 1 point.
    sizes.append(std::max(smallest, 1.0));
    return sizes;
}

} // namespace

MiniFittedText fit(const QString &text, const QFont &font, double width, int maximumLines,
                   double minimumScale, double maximumHeight)
{
    // Breaks inside the text are line breaks, not glyphs.
    QString prepared = text;
    prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QList<double> sizes = candidateSizes(Fonts::points(font), minimumScale);
    MiniFittedText fitted;
    QList<BrokenLine> lines;
    // When no size fits, the font, line height and breaks of the last one stay in place for the
    // cut below.
    for (const double size : sizes) {
        fitted.font = Fonts::sized(font, size);
        fitted.lineHeight = QFontMetricsF(fitted.font).lineSpacing();
        lines = breakLines(prepared, fitted.font, width);
        if (lines.size() <= maximumLines && fitted.lineHeight * lines.size() <= maximumHeight)
            break;
    }
    // At least one line, however low the box.
    const double roomy = fitted.lineHeight > 0 ? std::floor(maximumHeight / fitted.lineHeight)
                                               : double(maximumLines);
    // With 50 of height, lines of 14 and at most 5 lines, 3 of 6 broken lines are kept. The clamp
    // works on doubles, so a huge height is brought down before it becomes an integer.
    const qsizetype kept = qsizetype(std::clamp(std::min(double(maximumLines), roomy), 1.0,
                                                double(std::max<qsizetype>(lines.size(), 1))));
    for (qsizetype i = 0; i < std::min(kept, lines.size()); ++i)
        fitted.lines.append(lineText(prepared, lines[i]));
    if (kept < lines.size()) {
        // The last kept line is made again from all the text that is left, so the cut shows as an
        // ellipsis. Breaks become spaces: "12" over "min" on one line reads "12 min" if that fits.
        QString rest = prepared.mid(lines[kept - 1].start);
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        fitted.lines.back() =
            QFontMetricsF(fitted.font).elidedText(rest, Qt::ElideRight, std::max(width, 0.0));
    }
    return fitted;
}

void paint(QPainter &painter, const MiniFittedText &text, const QRectF &box,
           Qt::Alignment alignment)
{
    painter.save();
    painter.setFont(text.font);
    // Centred on the box's middle, so text taller than the box sticks out at both ends: 30 of text
    // in a box of 20 starts 5 above it.
    double y = box.center().y() - text.height() / 2;
    for (const QString &line : text.lines) {
        // `y` already settles the height, so `alignment` should carry only a horizontal flag.
        painter.drawText(QRectF(box.left(), y, box.width(), text.lineHeight),
                         int(alignment | Qt::AlignTop | Qt::TextSingleLine), line);
        y += text.lineHeight;
    }
    painter.restore();
}

} // namespace MiniTextFit
