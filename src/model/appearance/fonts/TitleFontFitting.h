#pragma once

class QFont;

// Keeps a note's title font within the height of the title line.
namespace TitleFontFitting {

// The smallest size a fitted title font takes.
constexpr double minimumPoints = 7.5;

// The title line's height: the line height of the 18-point semibold system font, plus 4.
double titleLineHeightLimit();
// Ascender, descender and leading, rounded up to a whole point.
double lineHeight(const QFont &font);
// The font itself when it fits; else the same face made smaller, never below the minimum.
QFont fitTitleFont(const QFont &font, double limit = titleLineHeightLimit());

} // namespace TitleFontFitting
