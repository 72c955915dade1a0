#pragma once

#include "library/minis/checklist/ChecklistMiniBuild.h"

#include <memory>

class CardNode;

// One item of a checklist mini: a divider above every row but the first, then the row with its
// content, its connector when it is a subtask and the fold toggle when it is a parent.
namespace ChecklistEntry {

std::unique_ptr<CardNode> make(const ChecklistBuild &build, int index);

} // namespace ChecklistEntry
