/*
 * Gives the controller's fixed answers about reopening: an empty snapshot whatever the entry, no
 * note kept out of the pile, and frames handed back unchanged. None of the three reads or changes
 * the controller's state.
 */
#include "stacks/StackController.h"

ClosedStackSnapshot StackController::makeOpeningSnapshot(const StackPersistenceFile::Entry &,
                                                         const QList<QUuid> &,
                                                         const QHash<QUuid, Rect> &,
                                                         const std::optional<QUuid> &) const
{
    return {};
}

bool StackController::shouldStayOutOfPile(const QUuid &, const std::optional<QUuid> &,
                                          const std::optional<ClosedStackSnapshot> &,
                                          const QHash<QUuid, Rect> &)
{
    return false;
}

QHash<QUuid, Rect> StackController::sanitizedFrames(const QHash<QUuid, Rect> &frames) const
{
    return frames;
}
