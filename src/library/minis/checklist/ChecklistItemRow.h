#pragma once

#include "library/minis/checklist/ChecklistMiniBuild.h"

#include <memory>

class CardNode;

// What one checklist row holds, left to right: the box, the text (the edit field while the item
// is edited, a button that starts editing it when the owner takes edits) and the count of done
// subtasks of a parent.
namespace ChecklistItemRow {

std::unique_ptr<CardNode> make(const ChecklistBuild &build,
                               const StructuredCardPreview::ChecklistItemPreview &item, int index);

constexpr double slotSpacing = 7;

} // namespace ChecklistItemRow
