#pragma once

#include "library/cardbody/CardNode.h"

struct MiniColorInputs;

// The rounded panel a checklist mini sits in: the checklist surface's colours when there is
// one, else a faint tint of the checklist's accent when it shows a background, else nothing
// but the clip to its rounded corners.
class ChecklistFrameNode final : public CardNode
{
public:
    ChecklistFrameNode(std::unique_ptr<CardNode> checklist, const MiniColorInputs &colors);

    QSizeF layout(double offeredWidth) override;

    static constexpr double cornerRadius = 8;
};
