#include "library/minis/checklist/ChecklistMini.h"

#include "library/minis/MiniChipNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/MiniColors.h"

std::unique_ptr<CardNode> ChecklistMini::make(const StructuredCardMiniView &mini, CardBodyContext &,
                                              const MiniColorInputs &colors)
{
    return std::make_unique<MiniChipNode>(mini.preview.kind, QString(),
                                          MiniColors::miniAccent(colors));
}

void ChecklistMini::disappeared(MiniViewState &, CardBodyContext &) {}
