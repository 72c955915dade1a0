/*
 * Serves as a card body context on its own, optionally borrowing from another. When another
 * context is given, mini states, capsule states and thumbnails come from it on each call, so it
 * must outlive this one. Text link states are kept here in either case.
 */
#include "library/cardbody/DetachedCardBodyContext.h"

#include "library/cardbody/CardTextLinkState.h"
#include "library/cardbody/InlineCapsuleState.h"
#include "library/cardbody/KeptState.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "library/minis/MiniViewState.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QObject>

DetachedCardBodyContext::DetachedCardBodyContext(Scheduler &scheduler, PointerButtons &buttons,
                                                 CardBodyContext *minisFrom)
    : m_scheduler(scheduler), m_buttons(buttons), m_owner(std::make_unique<QObject>()),
      m_minisFrom(minisFrom)
{}

DetachedCardBodyContext::~DetachedCardBodyContext() = default;

// Work is posted under m_owner, an object that lives exactly as long as this context.
void DetachedCardBodyContext::post(std::function<void()> work)
{
    m_scheduler.post(m_owner.get(), std::move(work));
}

MiniViewState &DetachedCardBodyContext::miniState(const QUuid &objectID)
{
    if (m_minisFrom)
        return m_minisFrom->miniState(objectID);
    return keptState(m_minis, objectID);
}

// Keyed by the segment's position, so a segment that moves to another position gets that
// position's state.
CardTextLinkState &DetachedCardBodyContext::textLinkState(qsizetype segmentPosition)
{
    return keptState(m_texts, segmentPosition);
}

InlineCapsuleState &DetachedCardBodyContext::capsuleState(const QUuid &capsuleID)
{
    if (m_minisFrom)
        return m_minisFrom->capsuleState(capsuleID);
    return keptState(m_capsules, capsuleID);
}

MiniThumbnails &DetachedCardBodyContext::thumbnails()
{
    if (m_minisFrom)
        return m_minisFrom->thumbnails();
    return FullPictureThumbnailCache::shared();
}
