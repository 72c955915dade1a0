#pragma once

#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QConicalGradient>

// What the round colour swatches of the popover and the preferences paint with.
namespace SwatchPaint {

// Six hex digits after dropping every "#"; anything else is mid grey.
QColor color(QStringView hex);
// An angular gradient round `centre` through the colours and back to the first, without a seam.
QConicalGradient closedGradient(QPointF centre, const QStringList &hexes);

} // namespace SwatchPaint
