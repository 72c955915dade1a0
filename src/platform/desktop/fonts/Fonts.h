#pragma once

#include <QtGui/QFont>

// Every font is built here. One design point is one device-independent pixel, so sizes are
// set as pixel sizes: an 18-point note font draws 18 px at scale 1. Qt keeps whole pixels,
// so a fractional size is rounded half up, never below 1.
namespace Fonts {

void setPoints(QFont &font, double points);
// The size in design points: the pixel size, else (a font from elsewhere) the point size.
double points(const QFont &font);
QFont sized(QFont font, double points);

QFont system(double points, QFont::Weight weight = QFont::Normal);
QFont serif(double points, QFont::Weight weight = QFont::Normal);
QFont monospaced(double points, QFont::Weight weight = QFont::Normal);

} // namespace Fonts
