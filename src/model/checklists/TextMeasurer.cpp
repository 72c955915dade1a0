/*
 * Measures fonts and wrapped text through one shared measurer. Metrics come straight from
 * QFontMetricsF, while a text's height comes from laying it out line by line and adding up the
 * lines.
 */
#include "model/checklists/TextMeasurer.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>

double TextMeasurer::Metrics::lineHeight() const
{
    return std::ceil(ascent + descent + leading);
}

namespace {

class TextLayoutMeasurer final : public TextMeasurer
{
public:
    Metrics metrics(const QFont &font) const override
    {
        const QFontMetricsF fontMetrics(font);
        return {fontMetrics.ascent(), fontMetrics.descent(), fontMetrics.leading(),
                fontMetrics.capHeight()};
    }

    double wrappedHeight(const QString &text, const QFont &font, double width) const override
    {
        // QTextLayout gives even an empty text one line, so this case has to be caught first.
        if (text.isEmpty())
            return 0;
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        const double lineWidth = std::max(width, 1.0);
        double height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            // The width decides how much text the line takes, so it must be set before the height
            // is read and the next line is created.
            line.setLineWidth(lineWidth);
            height += line.height();
        }
        layout.endLayout();
        // Rounded once, for the sum: three lines of 14.3 give 43, not 45.
        return std::ceil(height);
    }
};

} // namespace

const TextMeasurer &TextMeasurer::standard()
{
    static const TextLayoutMeasurer measurer;
    return measurer;
}
