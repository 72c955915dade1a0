/*
 * Picks translucent white for dark surfaces and translucent black for light ones, with muted more
 * transparent than strong.
 */
#include "widgets/color/ChooserInks.h"

#include <QtGui/QColor>

QColor ChooserInks::strong(bool dark)
{
    return dark ? QColor::fromRgbF(1, 1, 1, 0.96f) : QColor::fromRgbF(0, 0, 0, 0.86f);
}

QColor ChooserInks::muted(bool dark)
{
    return dark ? QColor::fromRgbF(1, 1, 1, 0.78f) : QColor::fromRgbF(0, 0, 0, 0.62f);
}
