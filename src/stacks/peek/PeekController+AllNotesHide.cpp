#include "stacks/peek/PeekController.h"

void PeekController::hideVisibleNotes(const QList<QUuid> &, const QList<NoteStack *> &) {}

bool PeekController::isStackShowing(const NoteStack &) const
{
    return false;
}

QList<QUuid> PeekController::backToFrontOrder(const QList<QUuid> &noteIDs) const
{
    return noteIDs;
}

void PeekController::fadeOutNoteBubbles() {}

void PeekController::fadeOutNotes(const QList<QUuid> &) {}

void PeekController::orderOutFadedNotes(const QPointer<PeekController> &, const QList<QUuid> &) {}
