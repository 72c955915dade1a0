#pragma once

#include "library/cardbody/CardNode.h"
#include "model/values/Rgb.h"

#include <optional>

// One row of the table mini: its cells side by side in equal shares of the width, thin
// separators between them, each cell centred down the row's fixed height, all on the row's
// background when it has one.
class TableMiniRowNode final : public CardNode
{
public:
    static constexpr double height = 18;
    static constexpr double separatorWidth = 0.5;

    TableMiniRowNode(std::vector<std::unique_ptr<CardNode>> cells, Rgb separator,
                     std::optional<Rgb> background);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

private:
    Rgb m_separator;
    std::optional<Rgb> m_background;
};
