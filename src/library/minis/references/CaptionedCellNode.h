#pragma once

#include "library/cardbody/CardNode.h"

// A cell with its caption under it, `spacing` apart. The cell alone sets the width and the
// caption is laid out within it, so a long caption never widens the mini.
class CaptionedCellNode final : public CardNode
{
public:
    // Without a caption just the cell.
    CaptionedCellNode(std::unique_ptr<CardNode> cell, std::unique_ptr<CardNode> caption,
                      double spacing);

    QSizeF layout(double offeredWidth) override;

private:
    double m_spacing;
};
