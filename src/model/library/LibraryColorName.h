#pragma once

#include "model/appearance/ColorMath.h"

#include <QtCore/QString>

// The colour family of a colour as the library names it for sorting and search ("Red",
// "Brown", "Gray", ...), translated. Text that is no six-digit hex is the neutral grey.
QString libraryColorName(QStringView hex);
// The same from hue (0 up to 1), saturation and brightness: nearly unsaturated colours are
// named by brightness alone, the others by their hue.
QString libraryColorName(const ColorMath::Hsv &hsb);
