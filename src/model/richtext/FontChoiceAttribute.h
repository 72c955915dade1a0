#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/richtext/TextAttribute.h"

// The "mirvoFontChoice" attribute: a run set in another font carries the JSON text of its
// NoteFontChoice. The note's font runs are collected from and applied as this attribute.
namespace FontChoiceAttribute {

QString value(const NoteFontChoice &choice);
// Nothing when there is no value, it is not text, or the text is not a choice's JSON.
std::optional<NoteFontChoice> choice(const AttributeValue *value);

} // namespace FontChoiceAttribute
