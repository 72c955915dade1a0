#pragma once

#include "library/cardbody/CardNode.h"
#include "library/minis/MiniMaker.h"
#include "model/previews/minis/CountdownMiniFace.h"
#include "model/values/Rgb.h"

#include <optional>

// The time left to a countdown's target in days, hours and minutes, or "Completed". It is
// worked out again every ten seconds while the body is shown, from the target and the clock.
class CountdownFaceNode final : public CardNode
{
public:
    CountdownFaceNode(std::optional<Date> target, const MiniColorInputs &colors,
                      CardBodyContext &context);
    ~CountdownFaceNode() override;

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    const CountdownMiniFace &face() const { return m_face; }
    // The node drawing the face as it is now.
    CardNode &content() const { return *m_content; }

private:
    class Refresh;

    void refresh();

    std::optional<Date> m_target;
    Rgb m_accent;
    Rgb m_divider;
    CardBodyContext &m_context;
    CountdownMiniFace m_face;
    // Replaced when the face changes, so it is held here rather than among the children.
    std::unique_ptr<CardNode> m_content;
    std::unique_ptr<Refresh> m_refresh;
};

namespace CountdownMini {

// The title strip over the face.
std::unique_ptr<CardNode> make(const StructuredCardMiniView &mini, CardBodyContext &context,
                               const MiniColorInputs &colors);

} // namespace CountdownMini
