#pragma once

#include <QtCore/QStringView>
#include <QtGui/QColor>

class QPalette;

// The colours the keyword views share: the library's accent, and colour text read as notes
// store it (every "#" dropped, then exactly six hex digits; anything else is 50% grey).
namespace KeywordColors {

QColor accent(); // 47A8A4
QColor fromHex(QStringView hex);

// The label colours of the palette: text, then text at 55% and 30%.
QColor primary(const QPalette &palette);
QColor secondary(const QPalette &palette);
QColor tertiary(const QPalette &palette);
bool isDark(const QPalette &palette);
// The thin lines between the graph's bars, list and column: white at 9% or black at 10%.
QColor hairline(const QPalette &palette);

} // namespace KeywordColors
