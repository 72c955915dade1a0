#pragma once

#include "library/cardbody/CardNode.h"
#include "model/values/Rgb.h"

#include <memory>

class ProgressMiniSource;

// The bar of a progress mini: its track, the filled part and, when it can be dragged, the
// knob at the end of the fill. As wide as it is offered.
class ProgressBarNode final : public CardNode
{
public:
    static constexpr double height = 9;
    static constexpr double knobSize = 12;

    ProgressBarNode(std::shared_ptr<const ProgressMiniSource> source, Rgb accent, bool knob);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    // The width amounts are measured on: never below 1 pt.
    double trackWidth() const { return std::max(frame.width(), 1.0); }

private:
    std::shared_ptr<const ProgressMiniSource> m_source;
    Rgb m_accent;
    bool m_knob;
};
