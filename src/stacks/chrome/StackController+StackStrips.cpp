/*
 * Gives empty answers for columns, column heads and strip frames, and leaves the strips alone on
 * update.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

// Skeleton: columns, column heads and strips come next.
QList<QList<std::pair<QUuid, Rect>>> StackController::pileColumns(const NoteStack &, bool) const
{
    return {};
}
QSet<QUuid> StackController::columnHeadMemberIDs(const NoteStack &) const
{
    return {};
}
std::optional<Rect> StackController::handleStripFrame(const NoteStack &, bool) const
{
    // An empty optional tells the caller there is no frame, rather than one of zero size.
    return std::nullopt;
}
QHash<QUuid, Rect> StackController::memberStripFrames(const NoteStack &) const
{
    return {};
}
void StackController::updateHandleStrip(NoteStack &, double, bool) {}
void StackController::updateMemberStrips(NoteStack &, double, bool) {}
