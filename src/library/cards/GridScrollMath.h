#pragma once

#include <optional>

// Where the card grid scrolls so a row shows, in points.
namespace GridScrollMath {

// The scroll offset that brings the row of the card at `index` fully into view below the
// chrome, or none when the row already shows. The grid's document starts with the chrome
// inset plus its top padding; the offset stays within the document.
std::optional<double> rowRevealOffset(int index, int columns, double topChromeInset,
                                      double visibleTop, double visibleHeight,
                                      double documentHeight);

} // namespace GridScrollMath
