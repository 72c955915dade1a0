#include "stacks/StackController.h"

void StackController::actionRecolor(const QAction &) {}
void StackController::actionSpectrum(const QAction &) {}
void StackController::actionSpectrumColor(const QAction &) {}
void StackController::actionColorAll(const QAction &) {}
