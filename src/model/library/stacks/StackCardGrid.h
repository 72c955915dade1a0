#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// The geometry of the library's stack card grid and the arrow-key steps through it. The grid is
// laid out by hand from these numbers, so what the arrows count and what is drawn agree.
namespace StackCardGrid {

inline constexpr int cardWidth = 200;
inline constexpr int spacing = 24;
inline constexpr int padding = 22;

// Columns that fit a card area `width` wide: (width - 44 + 24) / 224, at least one.
int columnCount(double width);

enum class Move { up, down, left, right };

// The card an arrow key leads to from `current`. Left and right step through `ids`; up and down
// move one row within the rows of `sections` (all of `ids` as one section when none are given),
// keeping the column or taking the last card of a shorter row; rows never mix sections. No
// current card, or one no longer listed, gives the first card; no cards give none.
std::optional<QUuid> nextCardID(Move move, const std::optional<QUuid> &current,
                                const QList<QUuid> &ids,
                                const std::optional<QList<QList<QUuid>>> &sections, double width);

} // namespace StackCardGrid
