#pragma once

#include "library/minis/checklist/ChecklistMiniBuild.h"

#include <memory>

class CardNode;

// The end of a checklist mini: the control that opens the field for a new item (the field
// itself while one is typed) and the count of the items the card leaves out. The banded look
// sets it off with a rule and a band, the count at the add row's end; the plain look gives the
// count a line of its own.
namespace ChecklistFooter {

std::unique_ptr<CardNode> make(const ChecklistBuild &build);

} // namespace ChecklistFooter
