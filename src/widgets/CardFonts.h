#pragma once

#include <QtGui/QFont>

// The fonts the cards draw their text in.
namespace CardFonts {

// The system font, or the fixed font when the system font's digits are not all equally wide,
// so counts and clocks do not shift as they change.
QFont digits(double points, QFont::Weight weight);
// The cards' titles: the system font of 12 points (the focus timer's 11.628), semibold.
QFont title(double points = 12);

} // namespace CardFonts
