/*
 * Supplies fixed neutral colours by scheme: the three text strengths are white or black at falling
 * alpha, so they tint with what is beneath, while the window ground is an opaque grey.
 */
#include "widgets/jot/JotSchemeColors.h"

namespace JotSchemeColors {

QColor primary(bool dark)
{
    return dark ? QColor::fromRgbF(1, 1, 1, 0.85f) : QColor::fromRgbF(0, 0, 0, 0.85f);
}

QColor secondary(bool dark)
{
    return dark ? QColor::fromRgbF(1, 1, 1, 0.55f) : QColor::fromRgbF(0, 0, 0, 0.5f);
}

QColor tertiary(bool dark)
{
    return dark ? QColor::fromRgbF(1, 1, 1, 0.25f) : QColor::fromRgbF(0, 0, 0, 0.26f);
}

QColor windowBackground(bool dark)
{
    return dark ? QColor::fromRgbF(0.13f, 0.13f, 0.13f) : QColor::fromRgbF(0.925f, 0.925f, 0.925f);
}

} // namespace JotSchemeColors
