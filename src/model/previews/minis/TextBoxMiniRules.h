#pragma once

#include "model/previews/PreviewSegmentText.h"
#include "model/values/Rgb.h"

#include <optional>

struct MiniColorInputs;

// What a text box mini shows of its text. Pure.
namespace TextBoxMiniRules {

// The text with its stored and detected links in the link colour of that paper, underlined and
// marked; none when the text is absent or empty.
std::optional<PreviewSegmentText::DisplayText> bodyText(const MiniColorInputs &inputs);

} // namespace TextBoxMiniRules
