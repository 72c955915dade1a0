#pragma once

#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/ChecklistMiniRules.h"

#include <memory>

class CardBodyContext;
class MiniViewState;

// What the pieces of one build of a checklist mini read: the mini as the card handed it in, the
// body it is drawn in and its colours. The nodes whose clicks act later share it.
struct ChecklistMiniBuild
{
    StructuredCardMiniView mini;
    CardBodyContext &context;
    ChecklistMiniRules::Colors colors;

    const StructuredCardPreview &preview() const { return mini.preview; }
    MiniViewState &state() const;
};

using ChecklistBuild = std::shared_ptr<const ChecklistMiniBuild>;
