#pragma once

#include "library/cardbody/CardNode.h"

// One child centred in a box of a fixed size and laid out within its width. The box alone sets
// the layout size, so the neighbours never move with the child.
class FixedSizeBoxNode final : public CardNode
{
public:
    FixedSizeBoxNode(std::unique_ptr<CardNode> child, QSizeF size);

    QSizeF layout(double offeredWidth) override;

private:
    QSizeF m_size;
};
