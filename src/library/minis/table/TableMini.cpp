#include "library/minis/table/TableMini.h"

#include "library/minis/MiniChipNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/MiniColors.h"

std::unique_ptr<CardNode> TableMini::make(const StructuredCardMiniView &mini, CardBodyContext &,
                                          const MiniColorInputs &colors)
{
    return std::make_unique<MiniChipNode>(mini.preview.kind, QString(),
                                          MiniColors::miniAccent(colors));
}
