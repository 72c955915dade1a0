#include "library/cardbody/CardTextNodes.h"

#include "library/cardbody/CardLayoutNodes.h"

// Text helper: the text block and the inline reminder line below.
std::unique_ptr<CardNode> CardTextNodes::makeText(const CardTextSegment &segment,
                                                  CardBodyContext &context)
{
    Q_UNUSED(segment)
    Q_UNUSED(context)
    return std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
}

std::unique_ptr<CardNode> CardTextNodes::makeInlineReminderText(const FanInlineReminderText &text,
                                                                CardBodyContext &context)
{
    Q_UNUSED(text)
    Q_UNUSED(context)
    return std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
}
