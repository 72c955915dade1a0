#include "stacks/peek/PeekController.h"

void PeekController::peekNote(const std::optional<QUuid> &, bool) {}

void PeekController::finishLooseHide(const QPointer<PeekController> &, const QUuid &,
                                     const QUuid &, const QPointer<QWidget> &)
{}

void PeekController::peekNoteKeepingDrag(const std::optional<QUuid> &) {}

void PeekController::revealNote(const QUuid &) {}

void PeekController::revealHiddenStack(const QUuid &) {}

void PeekController::revealHiddenStack(NoteStack &) {}
