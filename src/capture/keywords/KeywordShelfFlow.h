#pragma once

#include "widgets/layout/FlowLayout.h"

// The rows of a keyword shelf's tiles: a leading flow whose measured size is the whole width
// offered (600 when none is, never less than 1) by the rows' height, so shelves of few tiles
// still span their column.
class KeywordShelfFlow final : public FlowLayout
{
public:
    static constexpr double defaultWidth = 600;

    KeywordShelfFlow(double spacing, double rowSpacing, QWidget *parent = nullptr);

    QSizeF sizeThatFits(std::optional<double> width) const override;
};
