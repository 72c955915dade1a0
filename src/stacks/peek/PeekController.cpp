#include "stacks/peek/PeekController.h"

#include "stacks/NoteStack.h"
#include "stacks/StackController.h"

PeekController::PeekController(StackController &stacks, QObject *parent)
    : QObject(parent), m_stacks(stacks)
{}

bool PeekController::isWholeStackPeekedOut(const NoteStack &stack) const
{
    const auto state = wholeStackPeek.constFind(stack.id);
    return state != wholeStackPeek.cend() && state->isPeekedOut;
}

ClosedStackSnapshot PeekController::snapshotOf(const NoteStack &) const
{
    return {};
}

NoteStack *PeekController::restoreClosedStack(const ClosedStackSnapshot &, bool, bool, bool)
{
    return nullptr;
}

void PeekController::showLiveStack(NoteStack &, bool) {}

void PeekController::showCollapsedStack(NoteStack &) {}

void StackController::forgetClosedStackSnapshot(const QUuid &stackID)
{
    if (m_peek && m_peek->lastClosedStack && m_peek->lastClosedStack->stackID == stackID)
        m_peek->lastClosedStack.reset();
}
