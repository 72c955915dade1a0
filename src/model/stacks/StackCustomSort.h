#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QUuid>
#include <variant>

// What a tap on a member does while its stack is in custom sort: make it the selection, swap
// the selected member (first) with the tapped one (second), drop the selection, or nothing.
struct StackCustomSortSelect
{
    QUuid noteID;
    bool operator==(const StackCustomSortSelect &) const = default;
};
struct StackCustomSortSwap
{
    QUuid selected;
    QUuid tapped;
    bool operator==(const StackCustomSortSwap &) const = default;
};
struct StackCustomSortDeselect
{
    bool operator==(const StackCustomSortDeselect &) const = default;
};
struct StackCustomSortIgnore
{
    bool operator==(const StackCustomSortIgnore &) const = default;
};
using StackCustomSortTapAction = std::variant<StackCustomSortSelect, StackCustomSortSwap,
                                              StackCustomSortDeselect, StackCustomSortIgnore>;

// How a member shows in custom sort.
enum class StackCustomSortNoteState { Inactive, Available, Selected };

// The tap target a member shows in custom sort, centred under its title band: 40 points
// narrower than the window, at most 124 by 38; a negative band counts as none.
Size customSortTapTargetSize(double width, double height, double titleBand);
