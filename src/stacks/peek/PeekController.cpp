#include "stacks/peek/PeekController.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QSet>

PeekController::PeekController(StackController &stacks, QObject *parent)
    : QObject(parent), reduceMotion([] { return AccessibilitySettings::reduceMotion(); }),
      m_stacks(stacks)
{}

PeekController::~PeekController() = default;

StackWindowServices &PeekController::windows() const
{
    return m_stacks.windows;
}

bool PeekController::isWholeStackPeekedOut(const QUuid &stackID) const
{
    const auto state = m_wholeStackPeek.constFind(stackID);
    return state != m_wholeStackPeek.cend() && state->isPeekedOut;
}

bool PeekController::isWholeStackPeekedOut(const NoteStack &stack) const
{
    return isWholeStackPeekedOut(stack.id);
}

void PeekController::changeWholeStackPeek(const std::function<void(WholeStackPeeks &)> &change)
{
    const WholeStackPeeks previous = m_wholeStackPeek;
    change(m_wholeStackPeek);
    wholeStackPeekDidChange(previous);
}

void PeekController::wholeStackPeekDidChange(const WholeStackPeeks &previous)
{
    const auto peekedOut = [](const WholeStackPeeks &peeks) {
        QSet<QUuid> ids;
        for (auto peek = peeks.cbegin(); peek != peeks.cend(); ++peek) {
            if (peek->isPeekedOut)
                ids.insert(peek.key());
        }
        return ids;
    };
    const QSet<QUuid> before = peekedOut(previous);
    const QSet<QUuid> now = peekedOut(m_wholeStackPeek);
    // The library lists peeked-out stacks as hidden.
    if (before != now)
        Q_EMIT m_stacks.savedStacks.entriesChanged();
    QSet<QUuid> &userHidden = windows().userHiddenStacks();
    for (const QUuid &id : before - now)
        userHidden.remove(id);
}

void PeekController::removeNoteFromWholeStackPeeks(const QUuid &) {}

void PeekController::cancelWholeStackPeekTransition(const QUuid &stackID)
{
    if (!m_wholeStackPeek.contains(stackID))
        return;
    changeWholeStackPeek([&](WholeStackPeeks &peeks) {
        WholeStackPeekState &peek = peeks[stackID];
        // Unsigned: the generation wraps past its largest value.
        ++peek.transitionGeneration;
        peek.isPeekedOut = false;
    });
}

void PeekController::resetWholeStackPeekForDrag(NoteStack &) {}

void PeekController::endSingleOpacityBoost() {}

void PeekController::sortMembersByBottomEdge(QList<std::pair<QUuid, Rect>> &) {}

void PeekController::persistStackDragPeekTarget() {}

void PeekController::restoreStackDragPeekTarget() {}

void PeekController::forgetStackDragPeekTargetUnlessMember(const QUuid &) {}

void StackController::forgetClosedStackSnapshot(const QUuid &stackID)
{
    if (m_peek && m_peek->lastClosedStack && m_peek->lastClosedStack->stackID == stackID)
        m_peek->lastClosedStack.reset();
}
