#include "library/minis/MiniChipNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/ReferenceMinis.h"
#include "model/previews/minis/MiniColors.h"

std::unique_ptr<CardNode> ReferenceMinis::textBoxCard(const StructuredCardMiniView &mini,
                                                      CardBodyContext &,
                                                      const MiniColorInputs &colors)
{
    return std::make_unique<MiniChipNode>(mini.preview.kind, QString(),
                                          MiniColors::miniAccent(colors));
}
