#pragma once

#include <QtCore/QString>
#include <optional>

struct StructuredCardPreview;

// What the code mini shows of a code or text block. Pure.
namespace CodeMiniRules {

// A text block: its language is exactly "Text". Every other language, or none, is code.
bool isTextBlock(const StructuredCardPreview &preview);
// The frame's least height: the block's height over width times the card's reference width,
// at most `cap`, once that passes 34 points; none for a ratio that is absent, not above 0 or
// not a number.
std::optional<double> minimumHeight(const StructuredCardPreview &preview, double referenceWidth,
                                    double cap);
// The language upper-cased; none for no language or an empty one.
std::optional<QString> languageLabel(const StructuredCardPreview &preview);
// "+3 lines" for the lines the preview leaves out; none when it leaves none out.
std::optional<QString> hiddenLinesNote(const StructuredCardPreview &preview);
// A text block's title, else "Untitled".
QString textBlockTitle(const StructuredCardPreview &preview);

} // namespace CodeMiniRules
