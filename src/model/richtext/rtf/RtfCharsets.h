#pragma once

#include <optional>

// The Windows code page that an RTF font's \fcharset stands for. Nothing for the charsets
// that name no code page of their own (default, symbol and unknown ones): their text stays
// in the document's code page.
namespace RtfCharsets {

std::optional<int> codepageOf(int charset);

} // namespace RtfCharsets
