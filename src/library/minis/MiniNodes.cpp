#include "library/minis/StructuredCardMiniView.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniViewState.h"

// Mini frame helper: the frame, title line, badges and kind dispatch below.
std::unique_ptr<CardNode> MiniNodes::make(const StructuredCardMiniView &mini,
                                          CardBodyContext &context)
{
    Q_UNUSED(mini)
    Q_UNUSED(context)
    return std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
}

void MiniNodes::disappeared(MiniViewState &state, CardBodyContext &context)
{
    Q_UNUSED(state)
    Q_UNUSED(context)
}
