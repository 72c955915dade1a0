#include "stacks/peek/PeekController.h"

void PeekController::showSingleNote(const QUuid &, bool, SingleNotePresentation, bool) {}

void PeekController::bringNoteToActiveSpace(const QUuid &) {}

void PeekController::keepNoteWindowOnScreen(QWidget &, const QUuid &) {}

bool PeekController::needsUnlockPrompt(SingleNotePresentation, const QUuid &) const
{
    return false;
}
