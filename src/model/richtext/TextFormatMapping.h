#pragma once

#include "model/richtext/TextAttributes.h"

class QTextCharFormat;
class QTextBlockFormat;

// Attributes to QTextFormat and back. Each attribute's exact value sits in its registry slot
// (QTextFormat::UserProperty + slot); standard attributes also set Qt's own property, which
// is what the editor shows and changes. Reading takes the exact value while Qt's property
// still says what the exact value would, and Qt's property once the editor changed it.
namespace TextFormatMapping {

QTextCharFormat charFormat(const TextAttributes &characters);
QTextBlockFormat blockFormat(const TextAttributes &paragraph);
TextAttributes characterAttributes(const QTextCharFormat &format);
TextAttributes paragraphAttributes(const QTextBlockFormat &format);

} // namespace TextFormatMapping
