#include "library/cardbody/CardBodyContext.h"

#include "library/cardbody/CardNode.h"
#include "library/minis/StructuredCardMiniView.h"

CardMiniNodes CardBodyContext::miniNodes(const CardMiniRequest &request)
{
    StructuredCardMiniView mini = *request.fields;
    mini.preview = request.preview;
    std::unique_ptr<CardNode> node = MiniNodes::make(mini, *this);
    CardNode *own = node.get();
    if (request.surround)
        node = request.surround(std::move(node));
    return {std::move(node), own};
}
