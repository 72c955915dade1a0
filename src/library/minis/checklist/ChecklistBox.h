#pragma once

#include "library/minis/checklist/ChecklistMiniBuild.h"

#include <memory>

class CardNode;

// The 16 pt square at the leading edge of a checklist row: the item's check box, or its
// progress ring while it is unchecked and has progress, swelling while the completion wave
// lights the row. An item with an id in a mini that ticks items off makes it a button reporting
// the toggle, with the item's state for assistive technologies.
namespace ChecklistBox {

std::unique_ptr<CardNode> slot(const ChecklistBuild &build,
                               const StructuredCardPreview::ChecklistItemPreview &item, int index);

constexpr double side = 16;

} // namespace ChecklistBox
