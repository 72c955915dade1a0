#include "library/cardbody/FanTextLinkInteraction.h"

#include "library/cardbody/CardTextLinkState.h"

#include <utility>

FanTextLinkInteraction::FanTextLinkInteraction(bool hasLinks, bool reportsHover,
                                               CardTextLinkState *state)
    : m_hasLinks(hasLinks), m_reportsHover(reportsHover), m_state(state)
{
    // A text that lost its links, or nobody to tell, has no link under the pointer any more.
    if (m_state && !takesPointer())
        m_state->hoveredLink.reset();
}

const FanTextLinkInteraction::Region *FanTextLinkInteraction::regionAt(QPointF point) const
{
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

void FanTextLinkInteraction::hovered(QPointF point)
{
    if (!takesPointer())
        return;
    const Region *region = regionAt(point);
    m_state->hoveredLink = region ? std::optional(region->link) : std::nullopt;
}

void FanTextLinkInteraction::left()
{
    if (m_state)
        m_state->hoveredLink.reset();
    m_pressedLink.reset();
}

void FanTextLinkInteraction::pressed(QPointF point)
{
    const Region *region = takesPointer() ? regionAt(point) : nullptr;
    m_pressedLink = region ? std::optional(region->link) : std::nullopt;
}

std::optional<QUrl> FanTextLinkInteraction::released(QPointF point, bool inside)
{
    const std::optional<qsizetype> pressedLink = std::exchange(m_pressedLink, std::nullopt);
    const Region *region = inside && takesPointer() ? regionAt(point) : nullptr;
    if (!region || region->link != pressedLink || !region->url.isValid())
        return std::nullopt;
    return region->url;
}
