#pragma once

#include <QtGui/QColor>

// The neutral colours of the jot bar's surfaces and of the reminder views that share their
// look, for the light or dark scheme they are drawn in (the app's own dark mode, not the
// desktop's palette): text in three strengths and the opaque ground under translucent panels.
namespace JotSchemeColors {

QColor primary(bool dark);
QColor secondary(bool dark);
QColor tertiary(bool dark);
QColor windowBackground(bool dark);

} // namespace JotSchemeColors
