#pragma once

#include "library/cardbody/CardNode.h"

// A node with text in it, whose first line's baseline a row lines up with its neighbours'.
class BaselineNode : public CardNode
{
public:
    // From the node's top, as last laid out.
    virtual double firstBaseline() const = 0;
};

// The pieces of a line with capsules side by side, without spacing, their first baselines
// lined up. The fixed pieces (capsules) keep their own width; the flexible ones (text) share
// what is left and wrap within it. The row takes the whole width offered.
class InlineRowNode final : public CardNode
{
public:
    void add(std::unique_ptr<BaselineNode> piece, bool flexible);
    QSizeF layout(double offeredWidth) override;
    bool paintKeepsPainter() const override { return true; }

private:
    std::vector<bool> m_flexible;
};
