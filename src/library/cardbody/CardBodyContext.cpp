/*
 * Supplies the defaults of a card body's context: minis built afresh for each request, and the
 * desktop's motion and appearance settings.
 */
#include "library/cardbody/CardBodyContext.h"

#include "library/cardbody/CardNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/appearance/AppDarkMode.h"
#include "platform/desktop/AccessibilitySettings.h"

CardMiniNodes CardBodyContext::miniNodes(const CardMiniRequest &request)
{
    // Copied because several minis may share the same fields; only the copy receives this preview.
    StructuredCardMiniView mini = *request.fields;
    mini.preview = request.preview;
    std::unique_ptr<CardNode> node = MiniNodes::make(mini, *this);
    // Taken before `surround` wraps the node, as `node` then holds the wrapper.
    CardNode *own = node.get();
    if (request.surround)
        node = request.surround(std::move(node));
    return {std::move(node), own};
}

bool CardBodyContext::reduceMotion() const
{
    return AccessibilitySettings::reduceMotion();
}

bool CardBodyContext::darkAppearance() const
{
    return appIsInDarkMode();
}
