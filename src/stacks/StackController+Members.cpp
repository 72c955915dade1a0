#include "stacks/StackController.h"

// Skeleton: replaced by the member operations, the reflow and the close fade.
QHash<QUuid, Size> StackController::memberEditSizes(const QList<QUuid> &) const { return {}; }
std::optional<Rect> StackController::releaseFrame(const QUuid &) const { return std::nullopt; }
std::optional<QUuid> StackController::lastTuckedMemberID(const NoteStack &) const
{
    return std::nullopt;
}
void StackController::removeNoteFromStack(const QUuid &, NoteStack &, double, bool) {}
void StackController::dissolveShrunkStack(NoteStack *, const std::optional<QUuid> &) {}
void StackController::reflowAfterMemberRemoval(const std::optional<QUuid> &, NoteStack &,
                                               std::optional<double>, std::optional<Rect>, bool)
{}
bool StackController::closeStackMemberWithFade(const QUuid &) { return false; }
void StackController::cancelCloseFade(const QUuid &) {}
