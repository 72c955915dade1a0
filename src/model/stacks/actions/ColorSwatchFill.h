#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QStringView>

// The fill of a colour row's swatch: the hex text with every "#" dropped, when exactly six hex
// digits remain; anything else fills a middle gray.
Rgb colorSwatchFill(QStringView hexText);
