/*
 * Handing a window to its bubble's display, cancelling that and revealing a stacked note all
 * return at once, with no state changed.
 */
#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"

void StackController::handOffNoteWindowToBubbleDisplay(const QUuid &, QWidget &,
                                                       const ScreenInfo &)
{}
void StackController::cancelBubbleDisplayHandoff(const QUuid &) {}
void StackController::revealStackedNote(const QUuid &, NoteStack &,
                                        const std::optional<ScreenInfo> &)
{}
