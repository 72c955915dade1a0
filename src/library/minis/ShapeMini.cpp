#include "library/minis/ShapeMini.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/StructuredCardMiniView.h"

// Shapes helper: the shape drawing below.
std::unique_ptr<CardNode> ShapeMini::make(const StructuredCardMiniView &mini,
                                         CardBodyContext &context)
{
    Q_UNUSED(mini)
    Q_UNUSED(context)
    return std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
}
