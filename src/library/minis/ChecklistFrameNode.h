#pragma once

#include "library/cardbody/CardNode.h"
#include "model/values/Rgb.h"

#include <optional>

struct MiniColorInputs;

// The rounded panel a checklist mini sits in: the checklist surface's colours when there is
// one, else a faint tint of the checklist's accent when it shows a background, else nothing
// but the clip to its rounded corners.
class ChecklistFrameNode final : public CardNode
{
public:
    ChecklistFrameNode(std::unique_ptr<CardNode> checklist, const MiniColorInputs &colors);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    static constexpr double cornerRadius = 8;

private:
    std::optional<Rgb> m_fill;
    std::optional<Rgb> m_border;
    bool m_shadow = false;
};
