#pragma once

#include "objects/code/CodeBlockFaceRenderer.h"

// The card of a block inside the note text: as wide as its line less a small inset, 220 to
// 520 points, always 132 high, showing the block's first six lines.
namespace CodeBlockCard {

inline constexpr double height = 132;
inline constexpr double minimumWidth = 220;
inline constexpr double maximumWidth = 520;
inline constexpr int maxPreviewLines = 6;
// The card's alpha while the pointer is over it.
inline constexpr double hoverAlpha = 0.78;

double width(double lineWidth);
CodeBlockFaceInputs faceInputs(const CodeSnippet &snippet, const CodeBlockTheme &theme);

} // namespace CodeBlockCard
