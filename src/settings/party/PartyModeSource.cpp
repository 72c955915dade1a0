/*
 * Turns a moving hue phase into hex colours, one per tab or swatch index, and gives none while
 * there is no phase.
 */
#include "settings/party/PartyModeSource.h"

#include <QtGui/QColor>

#include <cmath>

namespace {

std::optional<QString> partyHex(std::optional<double> phase, double offset, double saturation,
                                double brightness)
{
    if (!phase)
        return std::nullopt;
    // Keeps only the fraction, as hue runs from 0 to 1: 0.5 + 0.75 = 1.25 becomes 0.25.
    const double hue = offset + *phase - std::floor(offset + *phase);
    const QColor color = QColor::fromHsvF(float(hue), float(saturation), float(brightness));
    return color.name(QColor::HexRgb).mid(1).toUpper();
}

} // namespace

std::optional<QString> PartyModeSource::tabHex(int index) const
{
    return partyHex(phase(), index / 6.0, 0.65, 0.88);
}

std::optional<QString> PartyModeSource::swatchHex(int index) const
{
    return partyHex(phase(), index * 0.125, 0.7, 0.92);
}
