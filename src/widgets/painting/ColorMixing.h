#pragma once

#include <QtGui/QColor>

// The colour steps painting code shares: an alpha or an opacity laid over a colour, and a
// straight mix of two colours for fades.
namespace ColorMixing {

// `color` with `alpha` in place of its own.
QColor withAlpha(QColor color, double alpha);
// `color` with its alpha multiplied by `opacity`.
QColor withOpacity(QColor color, double opacity);
// Each component, alpha too, `progress` of the way from `from` to `to`.
QColor mixed(const QColor &from, const QColor &to, double progress);

} // namespace ColorMixing
