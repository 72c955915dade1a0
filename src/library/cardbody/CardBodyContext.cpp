#include "library/cardbody/CardBodyContext.h"

#include "library/cardbody/CardNode.h"
#include "library/minis/StructuredCardMiniView.h"

std::unique_ptr<CardNode> CardBodyContext::miniNode(const StructuredCardMiniView &mini)
{
    return MiniNodes::make(mini, *this);
}
