#pragma once

#include "library/cardbody/CardNode.h"

// Its child as wide as the child likes, whatever width is offered: for a row that a narrow card
// must never cut short.
class IdealWidthNode final : public CardNode
{
public:
    explicit IdealWidthNode(std::unique_ptr<CardNode> child);

    QSizeF layout(double offeredWidth) override;
};
