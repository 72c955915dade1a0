/*
 * Answers what the pointer does over a text's links, using rectangles the owner supplies. A press
 * remembers the number of the link it hit, and the release yields a URL only on that same link.
 */
#include "library/cardbody/FanTextLinkInteraction.h"

#include "library/cardbody/CardTextLinkState.h"

#include <utility>

FanTextLinkInteraction::FanTextLinkInteraction(bool hasLinks, bool reportsHover,
                                               CardTextLinkState *state)
    : m_hasLinks(hasLinks), m_reportsHover(reportsHover), m_state(state)
{}

const FanTextLinkInteraction::Region *FanTextLinkInteraction::regionAt(QPointF point) const
{
    // Where regions overlap, the earliest in the list wins.
    for (const Region &region : m_regions) {
        if (region.rect.contains(point))
            return &region;
    }
    return nullptr;
}

std::optional<QUuid> FanTextLinkInteraction::hoverIdentity() const
{
    if (!takesPointer())
        return std::nullopt;
    return m_state->identity;
}

Qt::CursorShape FanTextLinkInteraction::cursorAt(QPointF point) const
{
    return takesPointer() && regionAt(point) ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void FanTextLinkInteraction::left()
{
    // Forgetting the press here means that leaving, coming back and releasing opens nothing.
    m_pressedLink.reset();
}

void FanTextLinkInteraction::pressed(QPointF point)
{
    const Region *region = takesPointer() ? regionAt(point) : nullptr;
    m_pressedLink = region ? std::optional(region->link) : std::nullopt;
}

std::optional<QUrl> FanTextLinkInteraction::released(QPointF point, bool inside)
{
    // The press is used up even when the release fails. Comparing link numbers rather than
    // rectangles lets a link wrapped over two lines be pressed on one and released on the other.
    const std::optional<qsizetype> pressedLink = std::exchange(m_pressedLink, std::nullopt);
    const Region *region = inside && takesPointer() ? regionAt(point) : nullptr;
    if (!region || region->link != pressedLink || !region->url.isValid())
        return std::nullopt;
    return region->url;
}
