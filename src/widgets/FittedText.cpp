/*
 * Measures the line at ever smaller sizes and takes the first that fits; when none does, it elides
 * the text at the smallest size.
 */
#include "widgets/FittedText.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

void setSize(QFont &font, bool inPixels, double size)
{
    if (inPixels)
        Fonts::setPoints(font, size);
    else
        font.setPointSizeF(size);
}

} // namespace

FittedText FittedText::fit(const QString &text, const QFont &font, double width,
                           double minimumScale)
{
    const double available = std::max(1.0, width);
    const bool inPixels = font.pixelSize() > 0;
    const double full = Fonts::points(font);
    const double smallest = full * std::clamp(minimumScale, 0.0, 1.0);
    FittedText fitted{font, text};
    // From 13 with a scale of 0.8 the floor is 10.4: 13, 12.5 and so on to 10.5 are measured, then
    // the code after the loop sets 10.4 and elides only if that is still too wide.
    for (double size = full; size >= smallest; size -= 0.5) {
        setSize(fitted.font, inPixels, size);
        if (QFontMetricsF(fitted.font).horizontalAdvance(text) <= available)
            return fitted;
    }
    setSize(fitted.font, inPixels, std::max(smallest, 1.0));
    fitted.text = QFontMetricsF(fitted.font).elidedText(text, Qt::ElideRight, available);
    return fitted;
}

int FittedText::frameWidth(const QFont &font, const QString &text, int designWidth)
{
    return std::max(designWidth, int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))));
}
