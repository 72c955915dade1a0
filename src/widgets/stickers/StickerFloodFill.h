#pragma once

#include <cstdint>
#include <vector>

// The exterior of a sticker: every pixel reachable from the image's edge through pixels whose
// alpha is 64 or less, four-connected. Holes the glyph encloses are not exterior. An explicit
// stack of scanline runs keeps deep shapes off the call stack.
namespace StickerFloodFill {

constexpr std::uint8_t passableAlpha = 64;

// 255 for the exterior, 0 elsewhere; empty when the sizes do not match the alpha bytes.
std::vector<std::uint8_t> exterior(const std::vector<std::uint8_t> &alpha, int width, int height);

} // namespace StickerFloodFill
