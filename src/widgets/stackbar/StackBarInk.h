#pragma once

#include <QtGui/QColor>

// White and black at an opacity: all the bar's own colours are one of them.
namespace StackBarInk {

inline QColor white(double alpha)
{
    return QColor::fromRgbF(1, 1, 1, float(alpha));
}

inline QColor black(double alpha)
{
    return QColor::fromRgbF(0, 0, 0, float(alpha));
}

} // namespace StackBarInk
