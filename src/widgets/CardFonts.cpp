/*
 * Chooses the card fonts from the platform's system and monospaced ones. For digits it measures
 * the system font once per weight and remembers the answer for later calls.
 */
#include "widgets/CardFonts.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QHash>
#include <QtGui/QFontMetricsF>

namespace {

bool hasEqualDigitAdvances(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const double zero = metrics.horizontalAdvance(QLatin1Char('0'));
    // Each digit is compared with '0' exactly; a single one that differs rules the font out.
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero)
            return false;
    return true;
}

} // namespace

namespace CardFonts {

QFont digits(double points, QFont::Weight weight)
{
    // The answer depends on the family and weight, not the size: asked once per weight.
    static QHash<int, bool> systemDigitsAreEven;
    const QFont system = Fonts::system(points, weight);
    const auto found = systemDigitsAreEven.constFind(int(weight));
    // Measured at 40 points whatever size was asked for, because the answer is stored under the
    // weight alone and serves later sizes too.
    const bool even = found != systemDigitsAreEven.cend()
                          ? *found
                          : *systemDigitsAreEven.insert(
                                int(weight), hasEqualDigitAdvances(Fonts::system(40, weight)));
    return even ? system : Fonts::monospaced(points, weight);
}

QFont title(double points)
{
    return Fonts::system(points, QFont::DemiBold);
}

} // namespace CardFonts
