#include "stacks/peek/PeekController.h"

void PeekController::rememberOriginalOpacity(const QUuid &, double) {}

void PeekController::writeBackOpacity(const QUuid &, double) {}

void PeekController::restoreBoostedOpacities() {}

void PeekController::writeBackBoostedOpacities() {}
