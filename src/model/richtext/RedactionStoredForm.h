#pragma once

class AttributedText;
struct Rgb;

// Redaction ("mirvoBlackout") and the black background that stands for it in rich text that
// has no mark of its own: older stored text and rich text for other programs.
namespace RedactionStoredForm {

// Red, green and blue each below 0.02 and alpha above 0.5.
bool isBlackoutColor(const Rgb &colour);

// Gives every redacted run a black background: for rich text that leaves for other programs.
void addBlackBackgroundToBlackoutRuns(AttributedText &text);

// Turns runs with a blackout background into redaction, without the background.
void redactBlackBackgrounds(AttributedText &text);

// redactBlackBackgrounds, where a run whose first character is also drawn in a blackout colour
// loses its foreground colour too. Only for text read from data that does not mark redaction
// itself.
void restoreBlackoutFromStoredColors(AttributedText &text);

} // namespace RedactionStoredForm
