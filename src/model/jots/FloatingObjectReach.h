#pragma once

class AttributedText;
class QFont;
struct NoteRecord;

// How far a note's floating objects reach down its text area, estimated from the stored
// records alone (no views), and how many blank lines bring a jot below them.
namespace FloatingObjectReach {

// No bottom counts beyond this, either way; objects at positions that are not finite count
// not at all.
inline constexpr double farthestBottom = 1000000;

// The lowest estimated bottom edge in points at the content width, 0 without objects.
double lowestFloatingObjectBottom(const NoteRecord &record, double contentWidth);
// The text's laid-out height at the width, each line wrapped 5 points inside either edge;
// stops once it passes stopAt.
double usedTextHeight(const AttributedText &text, double width, double stopAt);
// The font of the text's last character, else the default font at the size.
QFont lastCharacterFont(const AttributedText &text, double fontSize);
// The extra line breaks, 0 to 600, that bring a jot appended to the text below the objects.
int blankLinesBelowFloatingObjects(const NoteRecord &record, const AttributedText &text);

} // namespace FloatingObjectReach
