#include "stacks/peek/PeekController.h"

void PeekController::togglePeekAll() {}

void PeekController::fadeInNotes(const QSet<QUuid> &) {}
