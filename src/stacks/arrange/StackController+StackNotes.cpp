/*
 * Answers the stacking commands of StackController without touching a note or a stack: both
 * queries say false, and the commands return at once whatever they are given. Callers therefore
 * see stacking as unavailable and get no notice or other effect.
 */
#include "stacks/StackController.h"

// Skeleton: replaced by the stacking commands.
bool StackController::canStackVisibleNotes() const { return false; }
void StackController::stackVisibleNotes() {}
void StackController::stackNotesByID(const QList<QUuid> &, const std::optional<QUuid> &, bool) {}
bool StackController::canStackNotes(const QList<QUuid> &) { return false; }
void StackController::stackNotes(const QList<QUuid> &, const ScreenInfo &,
                                 const std::optional<QUuid> &, bool, std::optional<double>,
                                 const QHash<QUuid, Size> &)
{}
void StackController::releaseNotesFromStacks(const QSet<QUuid> &) {}
void StackController::showStackCapacityNotice(int, const std::optional<QUuid> &,
                                              const std::optional<QUuid> &)
{}
