/*
 * Both methods have empty bodies, so calling them moves no window and schedules no chrome refresh.
 */
#include "stacks/StackController.h"

void StackController::relayoutAfterMembershipChange(NoteStack &, const ScreenInfo &,
                                                    const QSet<QUuid> &, bool, const Size &,
                                                    const Rect &, bool)
{}

void StackController::scheduleChromeRefreshAfterMembershipChange(NoteStack &) {}
