#pragma once

#include "model/richtext/TextAttributes.h"

#include <QtCore/QStringView>
#include <optional>

class AttributedText;

// The heading rules of an appended jot: a jot after a heading is body text, in the attributes
// of the heading without its level.
namespace JotHeadings {

// The first character other than white space of the last line that has one; nothing for
// empty or blank text.
std::optional<qsizetype> lastLineFirstCharacter(QStringView text);
// Whether that character carries "mirvoHeadingLevel" 1 to 3.
bool lastLineIsHeading(const AttributedText &text);
// The attributes unchanged without a heading level; otherwise at the body size, bold only
// when asked, without the heading level and its font scale.
TextAttributes bodyAttributesReplacingHeading(TextAttributes attributes, bool bold,
                                              double fontSize);

} // namespace JotHeadings
