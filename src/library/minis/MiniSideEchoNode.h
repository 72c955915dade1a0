#pragma once

#include "library/cardbody/CardNode.h"

// A mini standing alone between lines keeps its horizontal place from the note: it is moved
// across the free width by the object's horizontal fraction. Beside text or in a row of minis
// it stays where it is put.
class MiniSideEchoNode final : public CardNode
{
public:
    MiniSideEchoNode(std::unique_ptr<CardNode> mini, bool inWrapRow, double sourceX);

    QSizeF layout(double offeredWidth) override;

private:
    bool m_inWrapRow;
    double m_fraction;
};
