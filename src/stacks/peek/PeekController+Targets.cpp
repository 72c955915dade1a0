#include "stacks/peek/PeekController.h"

std::optional<QUuid> PeekController::resolvePeekTarget(const std::optional<QUuid> &candidate)
{
    return candidate;
}

bool PeekController::recordBubbleInteraction(const BubblePeekTarget &target, const QUuid &noteID)
{
    const bool sameAsLast = lastBubbleInteractionTarget == target;
    lastBubbleInteractionTarget = target;
    lastBubbleInteractionNoteID = noteID;
    return sameAsLast;
}

bool PeekController::reopenLastBubbleTarget(const QUuid &)
{
    return false;
}

bool PeekController::openSavedStackForNote(const QUuid &, bool)
{
    return false;
}

QList<QUuid> PeekController::peekCandidateNoteIDs() const
{
    return {};
}

void PeekController::closeAllContextPopovers() {}

std::optional<QUuid> PeekController::resolveStackDragPeekTarget()
{
    return std::nullopt;
}

bool PeekController::isArrangedPeekGroupIntact() const
{
    return false;
}

void PeekController::restoreAllOriginalOpacities() {}

void PeekController::reshowNoteBubbles() {}
