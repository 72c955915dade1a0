#pragma once

#include "library/cardbody/CardNode.h"
#include "model/values/Rgb.h"

#include <QtCore/QMarginsF>
#include <optional>

// A rounded rectangle around one child, as large as the child and its padding and at least
// `minimumHeight` tall (the child at the top): an optional fill and soft drop shadow behind it,
// an optional outline over it, and the child clipped to the corners when asked.
class MiniRoundedBoxNode final : public CardNode
{
public:
    struct Look
    {
        double cornerRadius = 0;
        QMarginsF padding;
        double minimumHeight = 0;
        std::optional<Rgb> fill;
        std::optional<Rgb> outline;
        double outlineWidth = 0.75;
        // Drawn inside the rectangle instead of centred on its edge.
        bool outlineInside = false;
        bool clipsContent = false;
        // A shadow of this opacity, `shadowBlur` wide and `shadowDrop` down; none at 0.
        double shadowOpacity = 0;
        double shadowBlur = 2;
        double shadowDrop = 1;
    };

    MiniRoundedBoxNode(std::unique_ptr<CardNode> child, Look look);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;
    bool paintKeepsPainter() const override { return true; }

private:
    Look m_look;
};
