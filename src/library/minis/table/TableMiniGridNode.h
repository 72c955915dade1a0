#pragma once

#include "library/cardbody/CardNode.h"
#include "model/values/Rgb.h"

// The table mini's rows one under the other at the full width, with the hairlines that rule
// them off where they are added; two hairlines in a row make one line twice as thick.
class TableMiniGridNode final : public CardNode
{
public:
    static constexpr double hairline = 0.5;

    explicit TableMiniGridNode(Rgb line);

    void addRow(std::unique_ptr<CardNode> row);
    void addHairline();

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

private:
    // The hairlines before each row, and those after the last.
    std::vector<int> m_hairlinesBefore;
    int m_hairlinesAfter = 0;
    Rgb m_line;
};
