#include "library/minis/DividerMini.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/StructuredCardMiniView.h"

// Shapes helper: the divider drawing below.
std::unique_ptr<CardNode> DividerMini::make(const StructuredCardMiniView &mini,
                                         CardBodyContext &context)
{
    Q_UNUSED(mini)
    Q_UNUSED(context)
    return std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
}
