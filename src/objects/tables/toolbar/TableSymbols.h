#pragma once

#include <QtGui/QColor>
#include <QtGui/QPixmap>

class QString;

// The table toolbar's symbols: our own small SVG drawings, tinted and rendered once per name,
// colour, size and scale. A name without a drawing gives a null pixmap.
namespace TableSymbols {

QPixmap pixmap(const QString &name, const QColor &tint, double side, double devicePixelRatio);
bool has(const QString &name);

} // namespace TableSymbols
