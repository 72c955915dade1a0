#pragma once

#include "library/cardbody/CardNode.h"
#include "model/values/Rgb.h"

// A line across the whole width offered: the checklist's hairlines under its title, above its
// footer and between rows, the rule under a text block's title.
class MiniRuleNode final : public CardNode
{
public:
    static constexpr double hairline = 0.5;

    MiniRuleNode(const Rgb &color, double thickness);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

private:
    Rgb m_color;
    double m_thickness;
};
