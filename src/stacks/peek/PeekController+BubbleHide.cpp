#include "stacks/peek/PeekController.h"

void PeekController::hideBubblePeek(const QUuid &) {}

void PeekController::finishBubblePeekHide(const QPointer<QWidget> &,
                                          const QPointer<PeekController> &, const QUuid &)
{}
