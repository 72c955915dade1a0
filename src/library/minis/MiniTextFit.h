#pragma once

#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <limits>

class QPainter;
class QRectF;

// A text fitted into a box: its font, shrunk as far as allowed, and the lines it breaks into,
// the last one cut with "…" when even the smallest font leaves text over.
struct MiniFittedText
{
    QFont font;
    QStringList lines;
    double lineHeight = 0;

    double height() const { return lineHeight * lines.size(); }
};

// How the minis shrink a label to a scale and then cut it.
namespace MiniTextFit {

// The largest font from `font`'s size down to `minimumScale` of it at which the text, broken
// into lines `width` wide, takes at most `maximumLines` lines and `maximumHeight`; at the
// smallest font, the lines that fit, the last one cut at the end.
MiniFittedText fit(const QString &text, const QFont &font, double width, int maximumLines,
                   double minimumScale,
                   double maximumHeight = std::numeric_limits<double>::infinity());

// Draws the lines, each aligned across the box by `alignment`, the block centred down it.
void paint(QPainter &painter, const MiniFittedText &text, const QRectF &box,
           Qt::Alignment alignment = Qt::AlignHCenter);

} // namespace MiniTextFit
