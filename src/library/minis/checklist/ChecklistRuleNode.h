#pragma once

#include "library/cardbody/CardNode.h"
#include "model/values/Rgb.h"

// A hairline across the whole width offered: under the title, above the footer, between rows.
class ChecklistRuleNode final : public CardNode
{
public:
    explicit ChecklistRuleNode(const Rgb &color);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    static constexpr double height = 0.5;

private:
    Rgb m_color;
};
